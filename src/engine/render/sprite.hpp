// Sprites: a picture (SVG art rasterised at the size it is drawn, or a fixed texture) with a
// pivot and a scale in pixels per world unit. SpriteCache loads art by resource path
// ("art/bricks/brick_red" reads assets/art/bricks/brick_red.svg), keeps one rasterisation per
// size bucket, and gives a magenta checker (logged once) for art that is missing.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

struct SDL_Renderer;

namespace engine {

class SvgImage;

/// The image behind sprites, shared by every sprite made from the same path.
class SpriteSource {
 public:
  SpriteSource(SDL_Renderer* renderer, std::string path, std::unique_ptr<SvgImage> svg);
  SpriteSource(std::string path, std::shared_ptr<Texture> fixed, Vec2 pixelSize, bool placeholder = false);
  ~SpriteSource();

  const std::string& path() const { return path_; }
  Vec2 pixelSize() const { return pixelSize_; }  ///< the art's own size, pixels
  bool placeholder() const { return placeholder_; }
  /// The texture to draw when the longer side covers about `screenPixels` pixels.
  Texture* texture(float screenPixels);
  /// Rasterisations made so far (tests, memory checks).
  int rasterisedCount() const;

  /// Longer-side sizes art is rasterised at; a draw uses the first bucket at least as large.
  static constexpr std::array<int, 15> kBuckets = {16,  24,  32,  48,  64,  96,   128, 192,
                                                   256, 384, 512, 768, 1024, 1536, 2048};

 private:
  SDL_Renderer* renderer_ = nullptr;
  std::string path_;
  std::unique_ptr<SvgImage> svg_;
  std::shared_ptr<Texture> fixed_;
  std::array<std::unique_ptr<Texture>, kBuckets.size()> rasters_;
  Vec2 pixelSize_;
  bool placeholder_ = false;
};

struct SpriteDef {
  Vec2 pivot{0.5f, 0.5f};     ///< 0..1 of the picture, (0, 0) its lower-left corner
  float pixelsPerUnit = 100;  ///< art pixels per world unit: a 200 px wide brick is 2 units
};

/// A value: copy it freely. An empty sprite draws nothing.
class Sprite {
 public:
  Sprite() = default;
  Sprite(std::shared_ptr<SpriteSource> source, const SpriteDef& def = {}) : source_(std::move(source)), def_(def) {}
  /// Shows a texture (a render texture) as a sprite of its pixel size.
  static Sprite fromTexture(std::shared_ptr<Texture> texture, const SpriteDef& def = {});

  explicit operator bool() const { return source_ != nullptr; }
  SpriteSource* source() const { return source_.get(); }
  const SpriteDef& def() const { return def_; }
  Vec2 pivot() const { return def_.pivot; }
  float pixelsPerUnit() const { return def_.pixelsPerUnit; }
  Vec2 pixelSize() const { return source_ ? source_->pixelSize() : Vec2{}; }
  /// Size in world units at scale 1.
  Vec2 worldSize() const { return pixelSize() / def_.pixelsPerUnit; }
  bool placeholder() const { return source_ && source_->placeholder(); }

 private:
  std::shared_ptr<SpriteSource> source_;
  SpriteDef def_;
};

class SpriteCache {
 public:
  /// `root` is the resource folder; art paths are relative to it, without ".svg".
  SpriteCache(SDL_Renderer* renderer, std::string root);
  ~SpriteCache();

  /// The sprite for an art path; a missing or broken file logs one warning per path and gives
  /// the placeholder checker (1 × 1 world unit at the default scale).
  Sprite get(const std::string& path, const SpriteDef& def = {});
  bool has(const std::string& path) const { return sources_.count(path) != 0; }
  void clear() { sources_.clear(); }

 private:
  std::shared_ptr<SpriteSource> placeholder(const std::string& path);
  SDL_Renderer* renderer_;
  std::string root_;
  std::shared_ptr<Texture> checker_;
  std::unordered_map<std::string, std::shared_ptr<SpriteSource>> sources_;
};

}  // namespace engine
