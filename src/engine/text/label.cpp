/*
 * Draws a text as one textured quad, in a UI box (Label) or in the world (WorldLabel). Both ask
 * picture_ for a texture and return early when there is none, and they take the quad's size from
 * picture_ afterwards, so the request must come first. Label also records in placement_ where its
 * box and its ink landed on the canvas.
 */
#include "engine/text/label.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/render_context.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/ui_draw_context.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/font.hpp"

namespace engine {

namespace {

/// Axis-aligned bounds of a rectangle of element space in canvas pixels.
void canvasBounds(const UiDrawContext& ctx, Vec2 lo, Vec2 hi, Vec2& outMin, Vec2& outMax) {
  // All four corners are needed: under a rotation, the images of lo and hi alone need not be the
  // extremes.
  const Vec2 corners[4] = {ctx.toCanvas.apply(lo), ctx.toCanvas.apply({hi.x, lo.y}), ctx.toCanvas.apply(hi),
                           ctx.toCanvas.apply({lo.x, hi.y})};
  outMin = outMax = corners[0];
  for (const Vec2& c : corners) {
    outMin = {std::min(outMin.x, c.x), std::min(outMin.y, c.y)};
    outMax = {std::max(outMax.x, c.x), std::max(outMax.y, c.y)};
  }
}

}  // namespace

// Without a set minimum, the floor is 60% of the font size but at least 18, and not above the size
// itself: 40 gives 24, 20 gives 18 and 14 stays 14.
int Label::smallestFontSize() const {
  if (minFontSize > 0) return std::min(minFontSize, fontSize);
  return std::min(fontSize, std::max(18, int(std::lround(float(fontSize) * 0.6f))));
}

TextFit Label::fit(Vec2 box) const {
  if (!shrinkToFit || box.x <= 0 || box.y <= 0) return {};
  return {box, smallestFontSize()};
}

// With no render service or device, this returns the size picture_ already has.
Vec2 Label::preferredSize() {
  if (auto* s = world().findService<RenderService>(); s && s->device())
    picture_.get(s->fonts(), s->device()->sdl(), *this, color);
  return picture_.size();
}

void Label::drawUi(UiDrawContext& ctx) {
  // A walk with no renderer (the window not open yet) only asks for pictures.
  if (!ctx.fonts || text.empty() || !ctx.batch->renderer()) return;
  const Vec2 lo = ctx.rectMin, hi = ctx.rectMax;
  Texture* tex = picture_.get(*ctx.fonts, ctx.batch->renderer(), *this, color, ctx.budget, fit(hi - lo));
  if (!tex) return;
  Vec2 size = picture_.size();
  if (shrinkToFit && hi.x > lo.x && hi.y > lo.y && size.x > 0 && size.y > 0) {
    // The 1.0 means a picture is shrunk but not enlarged. A 200 by 40 picture in a 100 by 40 box
    // gets 0.5 and is drawn at 100 by 20.
    const float scale = std::min({1.0f, (hi.x - lo.x) / size.x, (hi.y - lo.y) / size.y});
    size = size * scale;
  }
  const float x0 = alignment == TextAlign::Left    ? lo.x
                   : alignment == TextAlign::Right ? hi.x - size.x
                                                   : (lo.x + hi.x - size.x) / 2;
  const float y0 = verticalAlignment == TextVerticalAlign::Top      ? lo.y
                   : verticalAlignment == TextVerticalAlign::Bottom ? hi.y - size.y
                                                                    : (lo.y + hi.y - size.y) / 2;
  const Vec2 p[4] = {ctx.toCanvas.apply({x0, y0}), ctx.toCanvas.apply({x0 + size.x, y0}),
                     ctx.toCanvas.apply({x0 + size.x, y0 + size.y}), ctx.toCanvas.apply({x0, y0 + size.y})};
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // A baked picture already carries its colours, so it is tinted white and takes just the alpha
  // from color; otherwise color does the tinting.
  const Color c = ctx.finalColor(picture_.baked() ? Color::white().withAlpha(color.a) : color);
  ctx.batch->quad(tex->sdl(), BlendMode::Alpha, p, uv, toSdl(c));
  ++placement_.draws;
  placement_.alpha = c.a;
  canvasBounds(ctx, lo, hi, placement_.boxMin, placement_.boxMax);
  const Vec2 picture = picture_.size();
  // The ink bounds are in the picture's own units, so they are scaled by drawn size over picture
  // size before the offset is added.
  const Vec2 toDrawn{size.x / picture.x, size.y / picture.y};
  const Vec2 inkLo{x0 + picture_.inkMin().x * toDrawn.x, y0 + picture_.inkMin().y * toDrawn.y};
  const Vec2 inkHi{x0 + picture_.inkMax().x * toDrawn.x, y0 + picture_.inkMax().y * toDrawn.y};
  canvasBounds(ctx, inkLo, inkHi, placement_.inkMin, placement_.inkMax);
}

// A picture 200 wide at 100 pixels per unit spans 2 world units.
void WorldLabel::worldQuad(Vec2 out[4]) const { pivotQuad(picture_.size() / pixelsPerUnit, pivot, out); }

void WorldLabel::draw(RenderContext& ctx) {
  if (!ctx.fonts || text.empty() || color.a <= 0 || !ctx.batch->renderer()) return;
  Texture* tex = picture_.get(*ctx.fonts, ctx.batch->renderer(), *this, color, ctx.budget);
  if (!tex) return;
  Vec2 w[4];
  worldQuad(w);
  // The corners are taken in reverse so that w[3] meets uv (0, 0) and w[0] meets (0, 1).
  const Vec2 p[4] = {ctx.toPixels(w[3]), ctx.toPixels(w[2]), ctx.toPixels(w[1]), ctx.toPixels(w[0])};
  // This test has to follow the picture request, because the quad's extent comes from the
  // picture's size.
  if (ctx.offTarget(p)) return;
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Color c = picture_.baked() ? Color::white().withAlpha(color.a) : color;
  ctx.batch->quad(tex->sdl(), blend, p, uv, toSdl(c));
}

}  // namespace engine
