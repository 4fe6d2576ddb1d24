#include "engine/core/background_workers.hpp"

namespace engine {

BackgroundWorkers::~BackgroundWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  idle_.notify_all();
  for (std::thread& t : threads_) t.join();
}

bool BackgroundWorkers::run(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    // A job given while the workers go away (by a job still running) is dropped: a thread
    // started now would never be joined.
    if (stopping_) return false;
    jobs_.push_back(std::move(job));
    if (int(threads_.size()) < threadCount_) threads_.emplace_back([this] { work(); });
  }
  wake_.notify_one();
  return true;
}

void BackgroundWorkers::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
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
      ++running_;
    }
    job();
    job = nullptr;  // what it holds goes before it counts as done
    {
      std::lock_guard lock(mutex_);
      --running_;
    }
    idle_.notify_all();
  }
}

}  // namespace engine
