// Plain filled shapes in world space (rectangles, rounded rectangles, circles) for simple
// things: a backdrop, a debug marker, an eraser brush.
#pragma once

#include "engine/render/renderer.hpp"

namespace engine {

enum class ShapeKind { Rect, RoundedRect, Circle };

class ShapeRenderer : public Renderer {
 public:
  ShapeKind shape = ShapeKind::Rect;
  Vec2 size{1, 1};            ///< world units (a circle uses the smaller side as diameter)
  float cornerRadius = 0.2f;  ///< world units, RoundedRect only
  Vec2 pivot{0.5f, 0.5f};     ///< 0..1 of the size, (0, 0) lower-left

  void worldQuad(Vec2 out[4]) const override;
  void draw(RenderContext& context) override;
};

}  // namespace engine
