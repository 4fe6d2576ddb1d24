// Collects textured triangles in draw order and hands runs that share a texture, blend mode
// and clip to SDL_RenderGeometry in one call. Engine-internal: renderers fill it while the
// render service walks them. A batch without a renderer sends nothing: walking a frame through
// it only asks for the frame's pictures.
#pragma once

#include <SDL.h>

#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/blend.hpp"
#include "engine/render/texture.hpp"

namespace engine {

inline SDL_Color toSdl(const Color& c) {
  auto ch = [](float v) { return Uint8(std::lround(clamp01(v) * 255.0f)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

SDL_BlendMode toSdl(BlendMode b);

class DrawBatch {
 public:
  explicit DrawBatch(SDL_Renderer* renderer);
  ~DrawBatch();
  DrawBatch(const DrawBatch&) = delete;
  DrawBatch& operator=(const DrawBatch&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  /// A white picture for untextured shapes: in the sprites' atlas once `setWhite` gave it, so
  /// that shapes batch with sprites.
  const TextureRegion& white() const { return white_; }
  void setWhite(const TextureRegion& white) {
    if (white) white_ = white;
  }

  /// Corners in target pixels, clockwise from the top-left: top-left, top-right, bottom-right,
  /// bottom-left; uv likewise (0..1 of the texture, v down).
  void quad(SDL_Texture* texture, BlendMode blend, const Vec2 pos[4], const Vec2 uv[4], SDL_Color color);
  /// The same with uv in 0..1 of the region's picture.
  void quad(const TextureRegion& region, BlendMode blend, const Vec2 pos[4], const Vec2 uv[4], SDL_Color color);
  /// A triangle fan around `centre` through `rim` (uv given per point).
  void fan(SDL_Texture* texture, BlendMode blend, Vec2 centre, Vec2 centreUv, const Vec2* rim, const Vec2* rimUv,
           int count, SDL_Color color);
  void fan(const TextureRegion& region, BlendMode blend, Vec2 centre, Vec2 centreUv, const Vec2* rim, const Vec2* rimUv,
           int count, SDL_Color color);
  /// The size of the target drawn into (pixels): what lies outside it covers nothing.
  void setTargetSize(float width, float height) {
    targetW_ = width;
    targetH_ = height;
  }
  /// Clips what follows (target pixels); null: no clip.
  void setClip(const SDL_Rect* clip);
  /// Sends what is queued to the renderer.
  void flush();
  /// Called with every run of triangles just before it is sent (benchmarks replay them bare).
  std::function<void(SDL_Texture*, BlendMode, std::span<const SDL_Vertex>, std::span<const int>)> onFlush;
  /// Draw calls sent since the last `resetCalls`.
  int calls() const { return calls_; }
  /// Triangles sent, and the target pixels they cover summed (overlaps counted each time: the
  /// fill a software renderer pays for), since the last `resetCalls`.
  int triangles() const { return triangles_; }
  double coveredPixels() const { return coveredPixels_; }
  /// Counts the pixels the triangles cover (clipping each one): only while someone reads it.
  bool countCoverage = false;
  void resetCalls() {
    calls_ = 0;
    triangles_ = 0;
    coveredPixels_ = 0;
  }

 private:
  void begin(SDL_Texture* texture, BlendMode blend);
  /// Room for `vertices` more vertices and `indices` more indices: where to write them.
  SDL_Vertex* addVertices(size_t vertices);
  int* addIndices(size_t indices);
  void countCovered();
  SDL_Renderer* renderer_;
  SDL_Texture* ownWhite_ = nullptr;
  TextureRegion white_;
  int calls_ = 0;
  int triangles_ = 0;
  double coveredPixels_ = 0;
  float targetW_ = 0, targetH_ = 0;
  SDL_Texture* texture_ = nullptr;
  BlendMode blend_ = BlendMode::Alpha;
  bool clipOn_ = false;
  SDL_Rect clip_{};
  // Filled up to the counts, grown only when full: a quad is written in place, with no
  // per-vertex size check (a tall tower queues thousands a frame).
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  size_t vertexCount_ = 0, indexCount_ = 0;
};

}  // namespace engine
