#include "engine/render/ui_image.hpp"

#include <array>

#include "engine/render/render_service.hpp"
#include "engine/render/ui_draw_context.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void UiImage::setSprite(const std::string& path, const SpriteDef& def) {
  if (auto* s = world().findService<RenderService>()) sprite = s->sprite(path, def);
}

namespace {
/// Where a ray from the centre at angle `a` (radians, y down: increasing is clockwise on
/// screen) leaves the unit square, in 0..1 coordinates.
Vec2 squareRim(float a) {
  const float c = std::cos(a), s = std::sin(a);
  const float k = 0.5f / std::max(std::fabs(c), std::fabs(s));
  return {0.5f + c * k, 0.5f + s * k};
}
}  // namespace

void UiImage::drawUi(UiDrawContext& ctx) {
  const Color c = ctx.finalColor(color);
  if (c.a <= 0) return;
  TextureRegion tex = ctx.batch->white();
  UiDrawContext local = ctx;
  if (SpriteSource* src = sprite.source()) {
    if (preserveAspect) {
      const Vec2 ps = sprite.pixelSize();
      const Vec2 rs = ctx.rectMax - ctx.rectMin;
      if (ps.x > 0 && ps.y > 0 && rs.x > 0 && rs.y > 0) {
        const float k = std::min(rs.x / ps.x, rs.y / ps.y);
        const Vec2 size = ps * k, mid = (ctx.rectMin + ctx.rectMax) / 2;
        local.rectMin = mid - size / 2;
        local.rectMax = mid + size / 2;
      }
    }
    // The picture is rasterised at the width and height it covers on screen.
    const Vec2 a = local.at(0, 0), b = local.at(1, 0), d = local.at(0, 1);
    tex = src->region({distance(a, b), distance(a, d)});
    if (!tex) return;
  }
  const SDL_Color sc = toSdl(c);
  const float f = clamp01(fillAmount);
  if (fillMethod == FillMethod::None || f >= 1) {
    const Vec2 p[4] = {local.at(0, 0), local.at(1, 0), local.at(1, 1), local.at(0, 1)};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    ctx.batch->quad(tex, BlendMode::Alpha, p, uv, sc);
    return;
  }
  if (f <= 0) return;
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (fillMethod == FillMethod::Horizontal) {
      if (fillOrigin == FillOrigin::Right) u0 = 1 - f;
      else
        u1 = f;
    } else {
      if (fillOrigin == FillOrigin::Top) v1 = f;
      else
        v0 = 1 - f;  // from the bottom (v runs down)
    }
    const Vec2 p[4] = {local.at(u0, v0), local.at(u1, v0), local.at(u1, v1), local.at(u0, v1)};
    const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    ctx.batch->quad(tex, BlendMode::Alpha, p, uv, sc);
    return;
  }
  // Radial 360: a fan from the centre, swept from the origin side; corners of the square are
  // added where the sweep passes them so that every triangle lies along one edge.
  const float start = fillOrigin == FillOrigin::Bottom ? kPi / 2
                      : fillOrigin == FillOrigin::Left ? kPi
                      : fillOrigin == FillOrigin::Top  ? -kPi / 2
                                                       : 0.0f;
  const float dir = clockwise ? 1.0f : -1.0f;
  const float sweep = f * 2 * kPi;
  std::array<Vec2, 8> uvs;
  std::array<Vec2, 8> rim;
  int n = 0;
  uvs[size_t(n++)] = squareRim(start);
  // Corners sit at π/4 + kπ/2; walk them in the sweep's direction.
  for (int step = 0; step <= 16 && n < 7; ++step) {
    const int k = clockwise ? step - 8 : 8 - step;
    const float corner = kPi / 4 + float(k) * kPi / 2;
    const float along = (corner - start) * dir;
    if (along > 1e-4f && along < sweep - 1e-4f) uvs[size_t(n++)] = squareRim(corner);
  }
  uvs[size_t(n++)] = squareRim(start + dir * sweep);
  for (int i = 0; i < n; ++i) rim[size_t(i)] = local.at(uvs[size_t(i)].x, uvs[size_t(i)].y);
  ctx.batch->fan(tex, BlendMode::Alpha, local.at(0.5f, 0.5f), {0.5f, 0.5f}, rim.data(), uvs.data(), n, sc);
}

}  // namespace engine
