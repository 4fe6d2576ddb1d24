// What a UI element gets while it draws: its rectangle, its canvas-pixel transform, the alpha of
// its groups and the button tint. Engine-internal.
#pragma once

#include "engine/render/draw_batch.hpp"

namespace engine {

class FontLibrary;
struct RasterBudget;

/// 2D affine map: p' = (a x + c y + tx, b x + d y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  /// False for a map that flattens the plane (a zero scale): it has no inverse.
  bool invertible() const { return std::fabs(a * d - b * c) >= 1e-12f; }
  /// All zeros when not invertible.
  Affine2 inverse() const {
    if (!invertible()) return {0, 0, 0, 0, 0, 0};
    const float det = a * d - b * c;
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

class UiDrawContext {
 public:
  DrawBatch* batch = nullptr;
  FontLibrary* fonts = nullptr;
  RasterBudget* budget = nullptr;  ///< the frame's share, for texts; null: no limit
  Affine2 toCanvas;                ///< element space (pixels, y down, origin at the pivot) to canvas pixels
  Vec2 rectMin, rectMax;           ///< the element's rectangle in element space
  float alpha = 1;                 ///< groups' alpha
  Color tint = Color::white();     ///< button state tint

  Color finalColor(const Color& c) const { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha}; }
  /// The point at (u, v) of the rectangle, 0..1 from its top-left, in canvas pixels.
  Vec2 at(float u, float v) const {
    return toCanvas.apply({lerp(rectMin.x, rectMax.x, u), lerp(rectMin.y, rectMax.y, v)});
  }
};

}  // namespace engine
