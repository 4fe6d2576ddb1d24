#include "engine/render/sprite_renderer.hpp"

#include <cmath>

#include "engine/render/render_context.hpp"
#include "engine/render/render_service.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void SpriteRenderer::setSprite(const std::string& path, const SpriteDef& def) {
  if (auto* s = world().findService<RenderService>()) sprite = s->sprite(path, def);
}

void SpriteRenderer::worldQuad(Vec2 out[4]) const { pivotQuad(drawSize(), sprite.pivot(), out); }

void SpriteRenderer::draw(RenderContext& ctx) {
  SpriteSource* source = sprite.source();
  if (!source || color.a <= 0) return;
  Vec2 w[4];
  worldQuad(w);
  // Clockwise from the top-left in pixels: world upper-left, upper-right, lower-right, lower-left.
  const Vec2 p[4] = {ctx.toPixels(w[3]), ctx.toPixels(w[2]), ctx.toPixels(w[1]), ctx.toPixels(w[0])};
  if (ctx.offTarget(p)) return;
  const TextureRegion region = source->region({distance(p[0], p[1]), distance(p[1], p[2])});
  if (!region) return;
  const float u0 = flipX ? 1.f : 0.f, u1 = 1.f - u0;
  const float v0 = flipY ? 1.f : 0.f, v1 = 1.f - v0;
  const float offset = textureOffsetY - std::floor(textureOffsetY);  // 0..1, wrapping
  if (offset <= 0) {
    const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    ctx.batch->quad(region, blend, p, uv, toSdl(color));
    return;
  }
  // Scrolled: the picture from `offset` down to its bottom fills the top of the quad, and its
  // top down to `offset` the rest, split where the two meet.
  const float split = 1 - offset;
  const Vec2 left = p[0] + (p[3] - p[0]) * split, right = p[1] + (p[2] - p[1]) * split;
  auto v = [&](float t) { return flipY ? 1 - t : t; };
  const Vec2 top[4] = {p[0], p[1], right, left};
  const Vec2 topUv[4] = {{u0, v(offset)}, {u1, v(offset)}, {u1, v(1)}, {u0, v(1)}};
  ctx.batch->quad(region, blend, top, topUv, toSdl(color));
  const Vec2 bottom[4] = {left, right, p[2], p[3]};
  const Vec2 bottomUv[4] = {{u0, v(0)}, {u1, v(0)}, {u1, v(offset)}, {u0, v(offset)}};
  ctx.batch->quad(region, blend, bottom, bottomUv, toSdl(color));
}

}  // namespace engine
