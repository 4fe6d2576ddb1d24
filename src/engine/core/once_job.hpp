// Work that runs exactly once: on a background thread, or on the thread that needs its result
// before any background thread has begun it. Whoever sees it done may read what it wrote.
// Engine-internal.
#pragma once

#include <condition_variable>
#include <mutex>

namespace engine {

class OnceJob {
 public:
  /// Runs `work` here unless another thread has begun it; false when one had (nothing runs).
  template <class Work>
  bool runIfQueued(Work&& work) {
    {
      std::lock_guard lock(mutex_);
      if (state_ != State::Queued) return false;
      state_ = State::Running;
    }
    work();
    {
      std::lock_guard lock(mutex_);
      state_ = State::Done;
    }
    finished_.notify_all();
    return true;
  }
  /// Runs `work` here when no thread has begun it, else waits for the one that has.
  template <class Work>
  void runOrWait(Work&& work) {
    if (runIfQueued(work)) return;
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return state_ == State::Done; });
  }
  bool done() {
    std::lock_guard lock(mutex_);
    return state_ == State::Done;
  }

 private:
  enum class State { Queued, Running, Done };
  std::mutex mutex_;
  std::condition_variable finished_;
  State state_ = State::Queued;
};

}  // namespace engine
