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
  // The object's world matrix and the camera's mapping as one, so that each corner costs four
  // products (a tall tower draws thousands of sprites a frame).
  const Transform::Affine& m = transform().worldMatrix();
  const float a = ctx.scaleX * m.a, c = ctx.scaleX * m.c, tx = ctx.scaleX * m.tx + ctx.offsetX;
  const float b = -ctx.scaleY * m.b, d = -ctx.scaleY * m.d, ty = ctx.offsetY - ctx.scaleY * m.ty;
  const Vec2 extent = drawSize(), pivot = sprite.pivot();
  const float x0 = -pivot.x * extent.x, x1 = x0 + extent.x;
  const float y0 = -pivot.y * extent.y, y1 = y0 + extent.y;
  auto at = [&](float x, float y) { return Vec2{a * x + c * y + tx, b * x + d * y + ty}; };
  // Clockwise from the top-left in pixels: world upper-left, upper-right, lower-right, lower-left.
  const Vec2 p[4] = {at(x0, y1), at(x1, y1), at(x1, y0), at(x0, y0)};
  if (ctx.offTarget(p)) return;
  const TextureRegion region = source->region({distance(p[0], p[1]) * ctx.detail, distance(p[1], p[2]) * ctx.detail});
  if (!region) return;
  if (!(color == tintOf_)) {
    tintOf_ = color;
    const SDL_Color bytes = toSdl(color);
    tint_ = {bytes.r, bytes.g, bytes.b, bytes.a};
  }
  const SDL_Color tint{tint_.r, tint_.g, tint_.b, tint_.a};
  const float u0 = flipX ? 1.f : 0.f, u1 = 1.f - u0;
  const float v0 = flipY ? 1.f : 0.f, v1 = 1.f - v0;
  const float offset = textureOffsetY - std::floor(textureOffsetY);  // 0..1, wrapping
  if (offset <= 0) {
    const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    ctx.batch->quad(region, blend, p, uv, tint);
    return;
  }
  // Scrolled: the picture from `offset` down to its bottom fills the top of the quad, and its
  // top down to `offset` the rest, split where the two meet.
  const float split = 1 - offset;
  const Vec2 left = p[0] + (p[3] - p[0]) * split, right = p[1] + (p[2] - p[1]) * split;
  auto v = [&](float t) { return flipY ? 1 - t : t; };
  const Vec2 top[4] = {p[0], p[1], right, left};
  const Vec2 topUv[4] = {{u0, v(offset)}, {u1, v(offset)}, {u1, v(1)}, {u0, v(1)}};
  ctx.batch->quad(region, blend, top, topUv, tint);
  const Vec2 bottom[4] = {left, right, p[2], p[3]};
  const Vec2 bottomUv[4] = {{u0, v(0)}, {u1, v(0)}, {u1, v(offset)}, {u0, v(offset)}};
  ctx.batch->quad(region, blend, bottom, bottomUv, tint);
}

}  // namespace engine
