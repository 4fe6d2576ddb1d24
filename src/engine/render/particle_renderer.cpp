/*
 * Draws each live particle as a square turned by its own rotation and tinted by its colour times
 * the renderer's. Positions go through the system's matrix into world units, the corners are
 * turned into pixels, and the quads join the context's batch. The sprite is fetched again only
 * when the system's sprite path changes.
 */
#include "engine/render/particle_renderer.hpp"

#include <cmath>

#include "engine/animation/particle_system.hpp"
#include "engine/render/render_context.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

ParticleSystem* ParticleRenderer::system() const { return gameObject().getComponent<ParticleSystem>(); }

void ParticleRenderer::worldQuad(Vec2 out[4]) const {
  // The live particles' box; sorting and masks only need a rough extent.
  const ParticleSystem* ps = system();
  if (!ps || ps->particles().empty()) {
    // With no particles the four corners fall together on the object's position, so the infinities
    // below never get out.
    const Vec3 p = transform().position();
    for (int i = 0; i < 4; ++i) out[i] = {p.x, p.y};
    return;
  }
  const Transform::Affine m = ps->drawMatrix();
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Particle& p : ps->particles()) {
    const Vec3 w = m.apply(p.position);
    const float h = p.size * 0.5f;
    x0 = std::min(x0, w.x - h), x1 = std::max(x1, w.x + h);
    y0 = std::min(y0, w.y - h), y1 = std::max(y1, w.y + h);
  }
  out[0] = {x0, y0}, out[1] = {x1, y0}, out[2] = {x1, y1}, out[3] = {x0, y1};
}

void ParticleRenderer::draw(RenderContext& ctx) {
  ParticleSystem* ps = system();
  if (!ps || ps->particles().empty() || ps->sprite().empty()) return;
  if (spritePath_ != ps->sprite()) {
    spritePath_ = ps->sprite();
    sprite_ = ctx.sprites->get(spritePath_);
  }
  SpriteSource* source = sprite_.source();
  if (!source) return;
  const Transform::Affine m = ps->drawMatrix();
  // The square root of the determinant is the mean scale of the two axes: 2 across and 8 up give
  // 4, so particles stay square under an uneven scale.
  const float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Particle& p : ps->particles()) {
    const Vec3 c = m.apply(p.position);
    const float h = p.size * scale * 0.5f;
    const float rad = p.rotation * 3.14159265f / 180.f;
    // Half the side, turned: at 0 degrees cs = h and sn = 0, so the first corner is (−h, +h) from
    // the centre; at 90 it is (−h, −h), a counter-clockwise turn with y up.
    const float cs = std::cos(rad) * h, sn = std::sin(rad) * h;
    // Corners clockwise from the top-left, in pixels.
    const Vec2 w[4] = {{c.x - cs - sn, c.y - sn + cs},
                       {c.x + cs - sn, c.y + sn + cs},
                       {c.x + cs + sn, c.y + sn - cs},
                       {c.x - cs + sn, c.y - sn - cs}};
    const Vec2 px[4] = {ctx.toPixels(w[0]), ctx.toPixels(w[1]), ctx.toPixels(w[2]), ctx.toPixels(w[3])};
    // Tested before the region is asked for, so a particle outside the target requests no picture.
    if (ctx.offTarget(px)) continue;
    // The side in target pixels, at least 8: a particle 4 pixels wide still asks for an 8 pixel
    // picture.
    const float side = std::max(2 * h * ctx.pixelsPerUnit() * ctx.detail, 8.f);
    const TextureRegion region = source->region({side, side});
    if (!region) return;
    ctx.batch->quad(region, blend, px, uv,
                    toSdl(Color{color.r * p.color.r, color.g * p.color.g, color.b * p.color.b, color.a * p.color.a}));
  }
}

}  // namespace engine
