#include "engine/render/raster_worker.hpp"

#include <SDL.h>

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

RasterWorker::RasterWorker() : thread_([this] { run(); }) {}

RasterWorker::~RasterWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    for (const auto& job : queue_) {
      job->dropped = true;
      job->done.store(true, std::memory_order_release);
    }
    queue_.clear();
  }
  wake_.notify_all();
  thread_.join();
}

std::shared_ptr<RasterJob> RasterWorker::submit(std::shared_ptr<const SvgImage> svg, int width, int height) {
  auto job = std::make_shared<RasterJob>();
  job->svg = std::move(svg);
  job->width = width;
  job->height = height;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(job);
  }
  wake_.notify_one();
  return job;
}

void RasterWorker::run() {
  for (;;) {
    std::shared_ptr<RasterJob> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    job->surface = job->svg->rasterise(job->width, job->height);
    job->done.store(true, std::memory_order_release);
  }
}

}  // namespace engine
