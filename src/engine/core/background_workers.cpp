#include "engine/core/background_workers.hpp"

namespace engine {

BackgroundWorkers::~BackgroundWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void BackgroundWorkers::run(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    // A job given while the workers go away (by a job still running) is dropped: a thread
    // started now would never be joined.
    if (stopping_) return;
    jobs_.push_back(std::move(job));
    if (int(threads_.size()) < threadCount_) threads_.emplace_back([this] { work(); });
  }
  wake_.notify_one();
}

void BackgroundWorkers::work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

}  // namespace engine
