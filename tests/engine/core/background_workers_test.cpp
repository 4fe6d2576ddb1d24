// Background workers going away while a running job still gives them jobs: the job finishes,
// what is queued is dropped, and what it gives from then on is refused (a thread it started
// then would never be joined).
#include "engine/core/background_workers.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// One thread, held by a job that keeps giving jobs: those queue behind it, and when the owner
// lets the workers go they are dropped unrun, and a job given from then on is refused at once.
TEST(BackgroundWorkers, QueuedJobsAreDroppedAndLateOnesRefusedWhenTheyGoAway) {
  std::atomic<bool> queued{false};
  std::atomic<int> lateRan{0}, accepted{0};
  std::atomic<bool> refused{false};
  {
    engine::BackgroundWorkers workers(1);
    workers.run([&] {
      for (int i = 0; i < 3; ++i) accepted += workers.run([&] { ++lateRan; });
      queued = true;
      // Gives jobs until the owner has begun to let the workers go (bounded, should it never).
      for (int i = 0; i < 10'000'000 && !refused; ++i) {
        if (workers.run([&] { ++lateRan; })) ++accepted;
        else
          refused = true;
      }
    });
    while (!queued) std::this_thread::yield();
  }  // joins the one thread
  EXPECT_GE(accepted.load(), 3);
  EXPECT_EQ(lateRan.load(), 0) << "queued behind the running job, so dropped";
  EXPECT_TRUE(refused.load());
}

TEST(BackgroundWorkers, WaitUntilIdleReturnsOnceEveryJobHasRun) {
  engine::BackgroundWorkers workers(2);
  std::atomic<int> ran{0};
  for (int i = 0; i < 100; ++i)
    workers.run([&] {
      std::this_thread::yield();
      ++ran;
    });
  workers.waitUntilIdle();
  EXPECT_EQ(ran.load(), 100);
  workers.waitUntilIdle();  // nothing queued: returns at once
}

}  // namespace
