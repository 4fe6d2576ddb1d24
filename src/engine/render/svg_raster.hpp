// Rasterises SVG art with librsvg into SDL surfaces (straight, not premultiplied, alpha).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.hpp"

struct SDL_Surface;

namespace engine {

class SvgImage {
 public:
  /// Null handle (ok() false) when the file is missing, not a regular file (never opened, so a
  /// named pipe cannot hold it up) or not an SVG; nothing is logged here, problem() says why.
  explicit SvgImage(const std::string& file);
  ~SvgImage();
  SvgImage(const SvgImage&) = delete;
  SvgImage& operator=(const SvgImage&) = delete;

  bool ok() const { return handle_ != nullptr; }
  /// Why the file could not be read ("it is missing", librsvg's message); "" when ok().
  const std::string& problem() const { return problem_; }
  /// The document's own size in pixels.
  Vec2 size() const { return size_; }
  /// A hash of the file's bytes as it was read: pictures made of it are kept under it.
  uint64_t contentHash() const { return contentHash_; }
  /// A new ARGB8888 surface of w × h pixels with the whole document scaled into it.
  SDL_Surface* rasterise(int w, int h) const;

 private:
  void* handle_ = nullptr;  // RsvgHandle
  Vec2 size_;
  uint64_t contentHash_ = 0;
  std::string problem_;
};

}  // namespace engine
