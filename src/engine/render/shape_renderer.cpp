/*
 * Draws one filled shape as a single colour on the batch's white texture. The world quad is turned
 * into pixels and tested against the target; a rectangle then goes out as one quad, while circles
 * and rounded rectangles become a rim of points fanned from the centre.
 */
#include "engine/render/shape_renderer.hpp"

#include <array>

#include "engine/render/render_context.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

void ShapeRenderer::worldQuad(Vec2 out[4]) const { pivotQuad(size, pivot, out); }

void ShapeRenderer::draw(RenderContext& ctx) {
  // Under Replace a fully transparent colour still has an effect, as it overwrites what is there,
  // so only the other modes return early.
  if (color.a <= 0 && blend != BlendMode::Replace) return;
  Vec2 w[4];
  worldQuad(w);
  const Vec2 p[4] = {ctx.toPixels(w[3]), ctx.toPixels(w[2]), ctx.toPixels(w[1]), ctx.toPixels(w[0])};
  if (ctx.offTarget(p)) return;
  const SDL_Color c = toSdl(color);
  const Vec2 half{0.5f, 0.5f};
  if (shape == ShapeKind::Rect) {
    const Vec2 uv[4] = {half, half, half, half};
    ctx.batch->quad(ctx.batch->white(), blend, p, uv, c);
    return;
  }
  // Shapes are convex, so a fan from the centre covers them. Points are made in the shape's
  // own space (x along p0→p1, y along p0→p3, both 0..1) and mapped through the pixel quad.
  const Vec2 ex = p[1] - p[0], ey = p[3] - p[0];
  const float wPx = ex.length(), hPx = ey.length();
  auto map = [&](float u, float v) { return p[0] + ex * u + ey * v; };
  // Fits both outlines exactly: 96 circle segments plus the closing point, or 4 corners of 23 + 1
  // points plus the closing one. Raising either clamp below needs a larger array.
  constexpr int kMaxRim = 97;
  std::array<Vec2, kMaxRim> rim;
  std::array<Vec2, kMaxRim> uv;
  int n = 0;
  if (shape == ShapeKind::Circle) {
    const float d = std::min(wPx, hPx);
    const int segments = std::clamp(int(d / 4), 12, kMaxRim - 1);
    // Separate fractions per axis keep it round: at 200 × 100 px, d is 100, ru 0.25 and rv 0.5.
    const float ru = d / 2 / std::max(wPx, 1e-3f), rv = d / 2 / std::max(hPx, 1e-3f);
    for (int i = 0; i <= segments; ++i) {
      const float a = 2 * kPi * float(i) / float(segments);
      rim[size_t(n)] = map(0.5f + ru * std::cos(a), 0.5f + rv * std::sin(a));
      uv[size_t(n++)] = half;
    }
  } else {
    const float rPx = std::min({cornerRadius * wPx / std::max(size.x, 1e-3f), wPx / 2, hPx / 2});
    const float ru = rPx / std::max(wPx, 1e-3f), rv = rPx / std::max(hPx, 1e-3f);
    const int perCorner = std::clamp(int(rPx / 3), 2, 23);
    // Ordered to match the quarter turns of `a`, so the rim runs round without crossing itself.
    const Vec2 centres[4] = {{1 - ru, 1 - rv}, {ru, 1 - rv}, {ru, rv}, {1 - ru, rv}};
    for (int corner = 0; corner < 4; ++corner) {
      for (int i = 0; i <= perCorner; ++i) {
        const float a = kPi / 2 * (float(corner) + float(i) / float(perCorner));
        rim[size_t(n)] = map(centres[corner].x + ru * std::cos(a), centres[corner].y + rv * std::sin(a));
        uv[size_t(n++)] = half;
      }
    }
    rim[size_t(n)] = rim[0];
    uv[size_t(n++)] = half;
  }
  ctx.batch->fan(ctx.batch->white(), blend, map(0.5f, 0.5f), half, rim.data(), uv.data(), n, c);
}

}  // namespace engine
