// Background threads for loading work (sound decoding, art parsing): jobs run in the order
// given, on the first free thread. Threads start with the first job, so an owner that never
// gives one makes none. Engine-internal.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class BackgroundWorkers {
 public:
  explicit BackgroundWorkers(int threads) : threadCount_(threads < 1 ? 1 : threads) {}
  /// Waits for the jobs that have started; the ones still queued, or given meanwhile by them,
  /// are dropped.
  ~BackgroundWorkers();
  BackgroundWorkers(const BackgroundWorkers&) = delete;
  BackgroundWorkers& operator=(const BackgroundWorkers&) = delete;

  /// Queues `job`; false when it is dropped at once (the workers are going away).
  bool run(std::function<void()> job);
  /// Waits until no job is queued or running (tests: a job's result without guessing a delay).
  void waitUntilIdle();

 private:
  void work();

  int threadCount_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  int running_ = 0;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};

}  // namespace engine
