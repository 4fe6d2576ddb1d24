// Rasterises pictures on a thread of its own (the window only), so that a frame never waits for
// a large one: a 1280 × 1280 sky takes 10-30 ms, more than a frame's share. The frame asks,
// goes on drawing what it has, and picks the picture up in a later frame once it is done.
// Engine-internal: the sprite cache owns one.
#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

#include "engine/core/background_workers.hpp"

struct SDL_Surface;

namespace engine {

class RasterCache;
class SvgImage;

/// One picture to make: the worker fills `surface` and then sets `done`.
struct RasterJob {
  std::shared_ptr<const SvgImage> svg;
  int width = 0, height = 0;
  std::atomic<bool> done{false};
  SDL_Surface* surface = nullptr;  ///< null when the picture could not be made
  bool dropped = false;            ///< the worker stopped before making it: ask again
  ~RasterJob();
  /// The finished surface, handed over (the caller frees it); null before `done`.
  SDL_Surface* take();
};

class RasterWorker {
 public:
  /// Queues `svg` at `width` × `height`. The image must not be rasterised elsewhere until the
  /// job is done (a librsvg handle draws on one thread at a time). On the worker's end the
  /// picture in progress is finished and the rest are marked done and dropped.
  /// A picture asked for `ahead` (for a scene still to come) is made after every picture asked
  /// for without, whenever these were asked for: what is drawn now comes first.
  std::shared_ptr<RasterJob> submit(std::shared_ptr<const SvgImage> svg, int width, int height, bool ahead = false);
  /// Large pictures are read from `cache` when it holds them, and kept there when made (null: none).
  void useCache(std::shared_ptr<const RasterCache> cache);
  /// Waits until every picture asked for is made (tests).
  void waitUntilIdle() { thread_.waitUntilIdle(); }

 private:
  struct Task;
  /// Makes the first picture waiting: one asked for now, else one asked for ahead.
  void makeNext();
  std::mutex queues_;
  std::deque<std::shared_ptr<Task>> now_, ahead_;
  std::shared_ptr<const RasterCache> cache_;
  BackgroundWorkers thread_{1};  // one: pictures come in the order asked for; last, so it stops first
};

}  // namespace engine
