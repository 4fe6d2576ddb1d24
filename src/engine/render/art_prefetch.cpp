#include "engine/render/art_prefetch.hpp"

#include <filesystem>
#include <system_error>

#include "engine/core/once_job.hpp"
#include "engine/render/svg_raster.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string normalised(const std::string& file) { return fs::path(file).lexically_normal().string(); }
}  // namespace

struct ArtPrefetch::Entry {
  std::string file;
  OnceJob job;
  std::unique_ptr<SvgImage> image;
  void parse() { image = std::make_unique<SvgImage>(file); }
};

ArtPrefetch::ArtPrefetch(const std::string& folder, int threads) : workers_(threads) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".svg") continue;
    auto entry = std::make_shared<Entry>();
    entry->file = it->path().string();
    entries_.emplace(normalised(entry->file), entry);
    workers_.run([entry] { entry->job.runIfQueued([&] { entry->parse(); }); });
  }
}

ArtPrefetch::~ArtPrefetch() = default;

std::unique_ptr<SvgImage> ArtPrefetch::take(const std::string& file) {
  auto it = entries_.find(normalised(file));
  if (it == entries_.end()) return nullptr;
  std::shared_ptr<Entry> entry = std::move(it->second);
  entries_.erase(it);
  entry->job.runOrWait([&] { entry->parse(); });
  return std::move(entry->image);
}

}  // namespace engine
