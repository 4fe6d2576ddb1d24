// What a renderer gets while it draws: the batch, the camera's world-to-pixel mapping and the
// caches. Engine-internal.
#pragma once

#include "engine/render/draw_batch.hpp"

namespace engine {

class SpriteCache;
class FontLibrary;
struct RasterBudget;

class RenderContext {
 public:
  DrawBatch* batch = nullptr;
  SpriteCache* sprites = nullptr;
  FontLibrary* fonts = nullptr;
  RasterBudget* budget = nullptr;  ///< the frame's share, for texts; null: no limit
  // World to target pixels: px = scaleX * x + offsetX, py = offsetY - scaleY * y.
  float scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;
  float targetW = 0, targetH = 0;  ///< target size, pixels
  /// Pictures are asked for at this many times the pixels they cover: a picture drawn smaller
  /// than the screen shows it (an offscreen copy) reuses the screen's rasters instead of making
  /// new ones.
  float detail = 1;

  Vec2 toPixels(Vec2 w) const { return {scaleX * w.x + offsetX, offsetY - scaleY * w.y}; }
  /// Pixels per world unit along y.
  float pixelsPerUnit() const { return scaleY; }
  /// True when a pixel quad lies wholly outside the target (nothing to draw).
  bool offTarget(const Vec2 p[4]) const {
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < 4; ++i) {
      minX = std::min(minX, p[i].x);
      maxX = std::max(maxX, p[i].x);
      minY = std::min(minY, p[i].y);
      maxY = std::max(maxY, p[i].y);
    }
    return maxX < 0 || maxY < 0 || minX > targetW || minY > targetH;
  }
};

}  // namespace engine
