/*
 * Looks for a rasterised picture on disk before drawing it, and stores what had to be drawn.
 * rasterise() leads the way: content hash and size give a file name, read() tries that file, and
 * when it yields nothing the SVG is drawn and write() stores the pixels. An entry is a raw
 * RasterHeader with the ARGB8888 pixels straight after it, so read() and write() must change
 * together. trim() runs only in the constructor, so the folder can outgrow its limit until another
 * cache is made.
 */
#include "engine/render/raster_cache.hpp"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/render/svg_raster.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Compared as eight raw bytes, with no terminating zero. A change to the header or the pixel
// layout needs another value here, or older entries would be read by the new rules.
constexpr char kRasterMagic[8] = {'B', 'T', 'R', 'A', 'S', 'T', 'E', '1'};
constexpr const char* kRasterExtension = ".raster";

struct RasterHeader {
  char magic[8];
  uint32_t width, height;
  uint64_t check;  ///< of the pixels (rasterCheck)
};

/// A check of the pixels that costs a fraction of reading them: 64-bit words folded FNV-style.
uint64_t rasterCheck(const uint32_t* pixels, size_t count) {
  uint64_t h = 1469598103934665603ull;
  size_t i = 0;
  // Two pixels make one word and an odd last one is folded alone: 5 pixels take two turns here and
  // one step after.
  for (; i + 1 < count; i += 2) {
    uint64_t word = 0;
    std::memcpy(&word, pixels + i, sizeof word);
    h = (h ^ word) * 1099511628211ull;
  }
  if (i < count) h = (h ^ pixels[i]) * 1099511628211ull;
  return h;
}

}  // namespace

RasterCache::RasterCache(std::string folder, std::uintmax_t mostBytes) : folder_(std::move(folder)) { trim(mostBytes); }

std::string RasterCache::entryFile(const SvgImage& svg, int w, int h) const {
  char name[64];
  // A 1280 × 1280 picture gets 16 hex digits and then -1280x1280; even the two longest ints stay
  // within the 64 bytes.
  std::snprintf(name, sizeof name, "%016llx-%dx%d", static_cast<unsigned long long>(svg.contentHash()), w, h);
  return (fs::path(folder_) / (std::string(name) + kRasterExtension)).string();
}

SDL_Surface* RasterCache::rasterise(const SvgImage& svg, int w, int h) const {
  if (folder_.empty() || long(w) * h < kSmallestPixels || !svg.ok()) return svg.rasterise(w, h);
  const std::string file = entryFile(svg, w, h);
  if (SDL_Surface* kept = read(file, w, h)) return kept;
  SDL_Surface* made = svg.rasterise(w, h);
  if (made) write(file, *made);
  return made;
}

SDL_Surface* RasterCache::read(const std::string& file, int w, int h) const {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  RasterHeader header{};
  const size_t count = size_t(w) * size_t(h);
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header) ||
      std::memcmp(header.magic, kRasterMagic, sizeof kRasterMagic) != 0 || header.width != uint32_t(w) ||
      header.height != uint32_t(h))
    return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  // Rows one after another: the surface's pitch is 4 bytes a pixel for this format.
  bool whole = surface->pitch == w * 4 && in.read(static_cast<char*>(surface->pixels), std::streamsize(count * 4)) &&
               in.peek() == std::char_traits<char>::eof() &&
               rasterCheck(static_cast<const uint32_t*>(surface->pixels), count) == header.check;
  // A file cut short, one with bytes after the last pixel and one whose check differs all end
  // here; rasterise() then draws the picture again.
  if (!whole) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  // Used now: the last to go when the folder is trimmed.
  std::error_code ec;
  fs::last_write_time(file, fs::file_time_type::clock::now(), ec);
  return surface;
}

void RasterCache::write(const std::string& file, const SDL_Surface& surface) const {
  if (surface.pitch != surface.w * 4) return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // The process id keeps two running games from writing to one temporary file, and trim() knows
  // such files by the ".tmp".
  const std::string temporary = file + ".tmp" + std::to_string(::getpid());
  const size_t count = size_t(surface.w) * size_t(surface.h);
  RasterHeader header{};
  std::memcpy(header.magic, kRasterMagic, sizeof kRasterMagic);
  header.width = uint32_t(surface.w);
  header.height = uint32_t(surface.h);
  header.check = rasterCheck(static_cast<const uint32_t*>(surface.pixels), count);
  bool ok;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(static_cast<const char*>(surface.pixels), std::streamsize(count * 4));
    // Buffered bytes that cannot be written fail here, so ok covers them; the block then closes
    // the file before it is renamed.
    out.flush();
    ok = bool(out);
  }
  if (ok) fs::rename(temporary, file, ec);
  // When ok is set, ec tells of the rename alone, which clears what create_directories() left.
  if (!ok || ec) fs::remove(temporary, ec);
}

void RasterCache::trim(std::uintmax_t mostBytes) const {
  if (folder_.empty()) return;
  struct Entry {
    fs::path path;
    fs::file_time_type used;
    std::uintmax_t bytes;
  };
  std::vector<Entry> entries;
  std::uintmax_t total = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code e;
    if (!it->is_regular_file(e)) continue;
    const std::string name = it->path().filename().string();
    // A temporary file a launch left when it was stopped mid-write goes too.
    if (name.find(".tmp") != std::string::npos) {
      fs::remove(it->path(), e);
      continue;
    }
    if (it->path().extension() != kRasterExtension) continue;
    const std::uintmax_t bytes = it->file_size(e);
    entries.push_back({it->path(), it->last_write_time(e), bytes});
    total += bytes;
  }
  if (total <= mostBytes) return;
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
  for (const Entry& entry : entries) {
    if (total <= mostBytes) break;
    // Subtracted only when the file really went. With a limit of 256 MiB and three entries of 100
    // MiB, the oldest goes, 200 remain and the loop stops.
    if (fs::remove(entry.path, ec)) total -= entry.bytes;
  }
}

}  // namespace engine
