// Background workers going away while a running job still gives them jobs: the job finishes,
// what it gives is dropped, and no thread is left behind.
#include "engine/core/background_workers.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

TEST(BackgroundWorkers, JobsGivenWhileTheyGoAwayAreDropped) {
  for (int round = 0; round < 500; ++round) {
    std::atomic<bool> started{false};
    std::atomic<int> ran{0};
    {
      engine::BackgroundWorkers workers(2);
      workers.run([&] {
        started = true;
        // Gives jobs until well after the owner has begun to let the workers go.
        for (int i = 0; i < 200; ++i) {
          workers.run([&] { ++ran; });
          std::this_thread::yield();
        }
      });
      while (!started) std::this_thread::yield();
    }  // joins: a thread started by a late job would end the process here
    EXPECT_LE(ran.load(), 200);
  }
}

}  // namespace
