// How much rasterising a frame may do (window only): art or text first drawn once the frame's
// share is spent is shown a frame later, or meanwhile at a size or text made before, so that a
// screen full of new pictures and texts spreads its work over a few frames instead of stalling one.
#pragma once

#include <vector>

namespace engine {

class RasterWorker;
struct ArtSize;

struct RasterBudget {
  double perFrameSeconds = 0;  ///< 0: no limit (headless: every frame drawn is complete)
  double spentSeconds = 0;
  int texts = 0;  ///< texts rendered in this frame
  /// Where large pictures are rasterised meanwhile, off the frame (window only); null: in it.
  RasterWorker* worker = nullptr;
  /// Set while drawing what a texture keeps (a picture drawn into it once, or strokes it
  /// gathers): no later frame draws it again, so every picture and text it shows is made now
  /// and whole, the worker's waited for, whatever the share.
  bool whole = false;
  /// When set, every picture drawn is noted here with its raster size (a scene's first frames,
  /// which the window learns; see SceneArt).
  std::vector<ArtSize>* record = nullptr;
  /// Frames drawn so far (SpriteCache::beginFrame counts them): when each picture was last shown.
  long frame = 0;
  bool spent() const { return !whole && perFrameSeconds > 0 && spentSeconds >= perFrameSeconds; }
  /// A text renders while the share lasts; the first of each frame always does, so none starves.
  bool textMayRender() const { return texts == 0 || !spent(); }
};

}  // namespace engine
