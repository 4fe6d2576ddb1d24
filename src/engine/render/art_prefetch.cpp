/*
 * Lists a folder's SVG files on a worker, then queues one parse job per picture. The finished map
 * is handed over once under a mutex, and lookups block until that has happened. Taking a picture
 * removes its entry and either parses it on the spot or waits for the worker already doing so.
 */
#include "engine/render/art_prefetch.hpp"

#include <filesystem>
#include <system_error>
#include <vector>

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
  // Listing and queueing 200 files takes 1-2 ms: a worker does that too.
  workers_.run([this, folder] { list(folder); });
}

ArtPrefetch::~ArtPrefetch() = default;

void ArtPrefetch::list(const std::string& folder) {
  std::unordered_map<std::string, std::shared_ptr<Entry>> entries;
  std::vector<std::shared_ptr<Entry>> queue;
  std::error_code ec;
  // A listing error ends the loop, and the pictures found so far are kept.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".svg") continue;
    auto entry = std::make_shared<Entry>();
    entry->file = it->path().string();
    entries.emplace(normalised(entry->file), entry);
    queue.push_back(entry);
  }
  {
    std::lock_guard lock(listing_);
    entries_ = std::move(entries);
    listed_ = true;
  }
  wakeListed_.notify_all();
  // Each job shares ownership of its entry, so the entry survives being erased from the map by
  // take().
  for (auto& entry : queue) workers_.run([entry] { entry->job.runIfQueued([&] { entry->parse(); }); });
}

void ArtPrefetch::waitForTheList() const {
  std::unique_lock lock(listing_);
  wakeListed_.wait(lock, [this] { return listed_; });
}

size_t ArtPrefetch::left() const {
  waitForTheList();
  return entries_.size();
}

auto ArtPrefetch::find(const std::string& file) const -> Entries::const_iterator {
  waitForTheList();
  // Most names come as they were listed; only the others are made normal (a costly step).
  auto it = entries_.find(file);
  // Keys are stored normalised, so "art/./a.svg" still finds "art/a.svg".
  return it != entries_.end() ? it : entries_.find(normalised(file));
}

bool ArtPrefetch::has(const std::string& file) const { return find(file) != entries_.end(); }

std::unique_ptr<SvgImage> ArtPrefetch::take(const std::string& file) {
  const auto it = find(file);
  if (it == entries_.end()) return nullptr;
  std::shared_ptr<Entry> entry = it->second;
  // Erased before the wait; the local pointer keeps the entry alive, and a second request finds
  // nothing.
  entries_.erase(it);
  entry->job.runOrWait([&] { entry->parse(); });
  return std::move(entry->image);
}

}  // namespace engine
