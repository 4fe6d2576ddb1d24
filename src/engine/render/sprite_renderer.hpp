// Draws a sprite at its object's transform: tinted, flipped, optionally at a given world size.
#pragma once

#include <optional>
#include <string>

#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;
  bool flipX = false;
  bool flipY = false;
  /// Scrolls the picture vertically inside its quad, in picture heights (wraps every 1).
  float textureOffsetY = 0;
  /// World size to draw at (before the object's scale); unset: the sprite's own size.
  std::optional<Vec2> size;

  /// Loads the sprite through the world's render service ("art/bricks/brick_red"). Without a
  /// render service (logic-only worlds) the sprite stays empty.
  void setSprite(const std::string& path, const SpriteDef& def = {});
  /// World size drawn at scale 1.
  Vec2 drawSize() const { return size ? *size : sprite.worldSize(); }

  void worldQuad(Vec2 out[4]) const override;
  void draw(RenderContext& context) override;

 private:
  /// `color` as the bytes last drawn with, worked out again only when it changes.
  struct TintBytes {
    unsigned char r = 0, g = 0, b = 0, a = 0;
  };
  Color tintOf_{-1, -1, -1, -1};
  TintBytes tint_;
};

}  // namespace engine
