// The bare side of the whole-frame benchmarks: the geometry calls one game frame sent to SDL
// (each with its texture and blend mode), recorded once and replayed with nothing else, so the
// bare side does the same drawing work as the game's.
#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/render/draw_batch.hpp"

namespace bench {

struct RecordedCall {
  SDL_Texture* texture = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

/// The calls `batch` sends while `draw` runs.
inline std::vector<RecordedCall> recordCalls(engine::DrawBatch& batch, const std::function<void()>& draw) {
  std::vector<RecordedCall> calls;
  batch.onFlush = [&calls](SDL_Texture* t, engine::BlendMode b, std::span<const SDL_Vertex> v,
                           std::span<const int> i) {
    calls.push_back({t, engine::toSdl(b), {v.begin(), v.end()}, {i.begin(), i.end()}});
  };
  draw();
  batch.onFlush = nullptr;
  return calls;
}

inline void replayCalls(SDL_Renderer* sdl, const std::vector<RecordedCall>& calls) {
  for (const RecordedCall& c : calls) {
    SDL_SetTextureBlendMode(c.texture, c.blend);
    SDL_RenderGeometry(sdl, c.texture, c.vertices.data(), int(c.vertices.size()), c.indices.data(),
                       int(c.indices.size()));
  }
}

inline size_t trianglesIn(const std::vector<RecordedCall>& calls) {
  size_t n = 0;
  for (const RecordedCall& c : calls) n += c.indices.size() / 3;
  return n;
}

}  // namespace bench
