#include "engine/render/raster_worker.hpp"

#include <SDL.h>

#include "engine/render/raster_cache.hpp"
#include "engine/render/svg_raster.hpp"

namespace engine {

RasterJob::~RasterJob() {
  if (surface) SDL_FreeSurface(surface);
}

SDL_Surface* RasterJob::take() {
  if (!done.load(std::memory_order_acquire)) return nullptr;
  SDL_Surface* s = surface;
  surface = nullptr;
  return s;
}

/// Runs a job once; a job dropped unrun (the worker ended first) is marked so when let go.
struct RasterWorker::Task {
  std::shared_ptr<RasterJob> job;
  ~Task() {
    if (!job || job->done.load(std::memory_order_acquire)) return;
    job->dropped = true;
    job->done.store(true, std::memory_order_release);
  }
  std::shared_ptr<const RasterCache> cache;
  void run() {
    job->surface = cache ? cache->rasterise(*job->svg, job->width, job->height)
                         : job->svg->rasterise(job->width, job->height);
    job->done.store(true, std::memory_order_release);
  }
};

std::shared_ptr<RasterJob> RasterWorker::submit(std::shared_ptr<const SvgImage> svg, int width, int height,
                                                bool ahead) {
  auto job = std::make_shared<RasterJob>();
  job->svg = std::move(svg);
  job->width = width;
  job->height = height;
  auto task = std::make_shared<Task>();
  task->job = job;
  {
    std::lock_guard lock(queues_);
    task->cache = cache_;
    (ahead ? ahead_ : now_).push_back(std::move(task));
  }
  // One turn of the thread for each picture; each turn takes the most urgent one waiting.
  thread_.run([this] { makeNext(); });
  return job;
}

void RasterWorker::useCache(std::shared_ptr<const RasterCache> cache) {
  std::lock_guard lock(queues_);
  cache_ = std::move(cache);
}

void RasterWorker::makeNext() {
  std::shared_ptr<Task> task;
  {
    std::lock_guard lock(queues_);
    auto& queue = now_.empty() ? ahead_ : now_;
    if (queue.empty()) return;
    task = std::move(queue.front());
    queue.pop_front();
  }
  task->run();
}

}  // namespace engine
