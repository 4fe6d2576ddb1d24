// Large pictures rasterised before, kept in the cache folder: a later launch reads the pixels
// instead of rasterising the SVG again (a 1280 px sky is 10-30 ms of librsvg, its file a
// millisecond or two). An entry is named by the SVG's content and the size, so art that changes
// is made anew; each holds a check of its pixels, and one that is damaged (cut short, written
// over) is not used but made again and replaced. Entries are written atomically (a temporary
// file renamed over the old one). Only the raster worker reads and writes it. Engine-internal.
#pragma once

#include <cstdint>
#include <string>

struct SDL_Surface;

namespace engine {

class SvgImage;

class RasterCache {
 public:
  /// Pictures kept in `folder` (made when first written in). The least recently used entries
  /// beyond `mostBytes` are removed now, and temporary files a stopped launch left.
  explicit RasterCache(std::string folder, std::uintmax_t mostBytes = kMostBytes);

  /// `svg` at `w` × `h`: read from the cache when a whole entry is there, else rasterised and
  /// kept. Null when it cannot be made at all.
  SDL_Surface* rasterise(const SvgImage& svg, int w, int h) const;
  /// The file an entry of `svg` at `w` × `h` is kept in.
  std::string entryFile(const SvgImage& svg, int w, int h) const;

  /// Pictures smaller than this are not kept: they take less to rasterise than to read.
  static constexpr long kSmallestPixels = 256 * 256;
  /// The folder's entries are kept within this many bytes, the least recently used removed.
  static constexpr std::uintmax_t kMostBytes = 256ull << 20;

 private:
  SDL_Surface* read(const std::string& file, int w, int h) const;
  void write(const std::string& file, const SDL_Surface& surface) const;
  void trim(std::uintmax_t mostBytes) const;
  std::string folder_;
};

}  // namespace engine
