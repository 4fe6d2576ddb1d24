/*
 * Shared groundwork for world renderers: it resolves layer names to draw-order values, registers a
 * renderer with the world's render service while enabled, and computes corners and bounds. A
 * subclass supplies worldQuad, for which pivotQuad does the transform work, and bounds are derived
 * from those corners. The layer table is one static shared by all worlds.
 */
#include "engine/render/renderer.hpp"

#include <map>
#include <set>

#include "engine/core/log.hpp"
#include "engine/render/render_service.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
struct LayerTable {
  std::map<std::string, int, std::less<>> values{{"Default", 0}};
  std::set<std::string, std::less<>> warned;
};
LayerTable& layers() {
  static LayerTable t;
  return t;
}
}  // namespace

void SortingLayers::define(const std::string& name, int value) { layers().values[name] = value; }

int SortingLayers::value(std::string_view name) {
  LayerTable& t = layers();
  auto it = t.values.find(name);
  if (it != t.values.end()) return it->second;
  // The insert succeeds only the first time, which keeps the warning from repeating. Defining the
  // name later does not update renderers that already stored 0.
  if (t.warned.insert(std::string(name)).second)
    log::warning("unknown sorting layer '" + std::string(name) + "', using Default");
  return 0;
}

Bounds Renderer::bounds() const {
  Vec2 q[4];
  worldQuad(q);
  Vec2 lo = q[0], hi = q[0];
  // Rotation or mirroring can make any corner the extreme one, so all four are compared.
  for (int i = 1; i < 4; ++i) {
    lo = {std::min(lo.x, q[i].x), std::min(lo.y, q[i].y)};
    hi = {std::max(hi.x, q[i].x), std::max(hi.y, q[i].y)};
  }
  const float z = transform().position().z;
  return {Vec3((lo + hi) / 2, z), Vec3((hi - lo) / 2, 0)};
}

void Renderer::onEnable() {
  if (auto* s = world().findService<RenderService>()) s->add(*this);
}
void Renderer::onDisable() {
  if (auto* s = world().findService<RenderService>()) s->remove(*this);
}

void Renderer::pivotQuad(Vec2 size, Vec2 pivot, Vec2 out[4]) const {
  // A size of 2 × 4 with pivot (0.5, 0) spans x -1..1 and y 0..4 before the transform.
  const float x0 = -pivot.x * size.x, x1 = x0 + size.x;
  const float y0 = -pivot.y * size.y, y1 = y0 + size.y;
  const Transform::Affine m = transform().worldMatrix();
  auto apply = [&](float x, float y) { return Vec2{m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty}; };
  out[0] = apply(x0, y0);
  out[1] = apply(x1, y0);
  out[2] = apply(x1, y1);
  out[3] = apply(x0, y1);
}

}  // namespace engine
