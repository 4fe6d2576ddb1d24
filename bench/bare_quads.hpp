// The bare side of the drawing benchmarks: a sprite renderer's picture as one SDL quad, its
// corners mapped by the camera once, for SDL_RenderGeometry with kQuadIndices.
#pragma once

#include <SDL.h>

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace bench {

struct BareQuad {
  SDL_Texture* texture = nullptr;
  SDL_Vertex v[4];
};

inline constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

/// The texture region the sprite cache would pick at the drawn size and the four corners in
/// pixels.
inline BareQuad bareQuad(const engine::SpriteRenderer& r, const engine::Camera& cam,
                         SDL_Color tint = {255, 255, 255, 255}) {
  engine::Vec2 w[4];
  r.worldQuad(w);
  engine::Vec2 p[4];
  for (int i = 0; i < 4; ++i) {
    const engine::Vec3 s = cam.worldToScreenPoint(engine::Vec3(w[i], 0));
    p[i] = {s.x, s.y};
  }
  const engine::TextureRegion t = r.sprite.source()->region({distance(p[0], p[1]), distance(p[1], p[2])});
  return {t.texture,
          {{{p[3].x, p[3].y}, tint, {t.uv0.x, t.uv0.y}},
           {{p[2].x, p[2].y}, tint, {t.uv1.x, t.uv0.y}},
           {{p[1].x, p[1].y}, tint, {t.uv1.x, t.uv1.y}},
           {{p[0].x, p[0].y}, tint, {t.uv0.x, t.uv1.y}}}};
}

}  // namespace bench
