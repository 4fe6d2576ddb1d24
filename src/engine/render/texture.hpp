// GPU (or software) textures owned by the engine: plain images and render textures that a
// camera draws into and that sprites and UI images can then show.
#pragma once

#include <memory>

#include "engine/core/math.hpp"

struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Texture {
 public:
  /// Takes ownership of `texture` (may be null: an empty texture that draws nothing).
  Texture(SDL_Texture* texture, int width, int height) : texture_(texture), width_(width), height_(height) {}
  /// Uploads a surface (the surface stays the caller's).
  static std::unique_ptr<Texture> fromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
  /// A texture of w × h ARGB pixels to fill later (its pixels are undefined until then).
  static std::unique_ptr<Texture> blank(SDL_Renderer* renderer, int w, int h);
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  SDL_Texture* sdl() const { return texture_; }
  int width() const { return width_; }    ///< pixels
  int height() const { return height_; }  ///< pixels

 protected:
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
};

/// Part of a texture: a picture packed into an atlas page, or a whole texture. `uv0`..`uv1` are
/// its corners in the texture (0..1, v down); `width` × `height` its pixels.
struct TextureRegion {
  SDL_Texture* texture = nullptr;
  Vec2 uv0{0, 0}, uv1{1, 1};
  int width = 0, height = 0;

  explicit operator bool() const { return texture != nullptr; }
  /// A point of the picture (0..1 across, 0..1 down) in the texture's coordinates.
  Vec2 uv(Vec2 t) const { return {uv0.x + (uv1.x - uv0.x) * t.x, uv0.y + (uv1.y - uv0.y) * t.y}; }
  static TextureRegion whole(const Texture& t) { return {t.sdl(), {0, 0}, {1, 1}, t.width(), t.height()}; }
};

/// A texture a camera renders into (a mask, a picture of part of the world).
class RenderTexture : public Texture {
 public:
  /// Null texture (drawing nothing, an error logged) when the renderer cannot make targets;
  /// without a renderer, a null texture until `make`.
  RenderTexture(SDL_Renderer* renderer, int width, int height);
  /// Makes the texture of one asked for before there was a renderer.
  void make(SDL_Renderer* renderer);
};

}  // namespace engine
