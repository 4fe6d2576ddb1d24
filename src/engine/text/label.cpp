/*
 * Draws a text's picture as one textured quad, on a canvas or in the world. Both labels call
 * picture_.get first, because size() and baked() describe the picture it last rendered, then place
 * the corners and pick the tint.
 */
#include "engine/text/label.hpp"

#include "engine/render/render_context.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/ui_draw_context.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/font.hpp"

namespace engine {

Vec2 Label::preferredSize() {
  // No budget is passed, so a changed text is rendered and measured at once. Without a device the
  // last known size is returned.
  if (auto* s = world().findService<RenderService>(); s && s->device())
    picture_.get(s->fonts(), s->device()->sdl(), *this, color);
  return picture_.size();
}

void Label::drawUi(UiDrawContext& ctx) {
  // A walk with no renderer (the window not open yet) only asks for pictures.
  if (!ctx.fonts || text.empty() || !ctx.batch->renderer()) return;
  Texture* tex = picture_.get(*ctx.fonts, ctx.batch->renderer(), *this, color, ctx.budget);
  if (!tex) return;
  const Vec2 lo = ctx.rectMin, hi = ctx.rectMax;
  Vec2 size = picture_.size();
  // Both axes shrink by the same factor: a 300 × 40 text in a box 150 wide becomes 150 × 20.
  // Alignment below uses the reduced size.
  if (shrinkToFit && size.x > hi.x - lo.x && hi.x > lo.x) size = size * ((hi.x - lo.x) / size.x);
  const float x0 = alignment == TextAlign::Left    ? lo.x
                   : alignment == TextAlign::Right ? hi.x - size.x
                                                   : (lo.x + hi.x - size.x) / 2;
  const float y0 = verticalAlignment == TextVerticalAlign::Top      ? lo.y
                   : verticalAlignment == TextVerticalAlign::Bottom ? hi.y - size.y
                                                                    : (lo.y + hi.y - size.y) / 2;
  const Vec2 p[4] = {ctx.toCanvas.apply({x0, y0}), ctx.toCanvas.apply({x0 + size.x, y0}),
                     ctx.toCanvas.apply({x0 + size.x, y0 + size.y}), ctx.toCanvas.apply({x0, y0 + size.y})};
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // A baked picture already holds its colours, so only alpha is applied; fading therefore needs no
  // new rendering.
  const Color c = ctx.finalColor(picture_.baked() ? Color::white().withAlpha(color.a) : color);
  ctx.batch->quad(tex->sdl(), BlendMode::Alpha, p, uv, toSdl(c));
}

void WorldLabel::worldQuad(Vec2 out[4]) const {
  // At 100 pixels per unit, a picture 200 pixels wide spans 2 world units.
  pivotQuad(picture_.size() / pixelsPerUnit, pivot, out);
}

void WorldLabel::draw(RenderContext& ctx) {
  if (!ctx.fonts || text.empty() || color.a <= 0 || !ctx.batch->renderer()) return;
  Texture* tex = picture_.get(*ctx.fonts, ctx.batch->renderer(), *this, color, ctx.budget);
  if (!tex) return;
  Vec2 w[4];
  worldQuad(w);
  // The corners are taken in reverse so that w[3] meets the picture's top-left texel at uv (0, 0).
  const Vec2 p[4] = {ctx.toPixels(w[3]), ctx.toPixels(w[2]), ctx.toPixels(w[1]), ctx.toPixels(w[0])};
  if (ctx.offTarget(p)) return;
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Color c = picture_.baked() ? Color::white().withAlpha(color.a) : color;
  ctx.batch->quad(tex->sdl(), blend, p, uv, toSdl(c));
}

}  // namespace engine
