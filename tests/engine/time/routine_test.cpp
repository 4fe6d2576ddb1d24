/*
 * Checks how coroutine routines started on a component advance while the world is stepped by hand.
 * The tests start routines on the fixture's owner, call frames() to feed fixed time steps, and
 * then read counters, flags or logs that the routines write through references. Those variables
 * live in the test body, so they have to outlast the last resumption of the routine that uses
 * them.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.hpp"

using namespace engine;

namespace {

struct Owner : Component {};

struct RoutineTest : ::testing::Test {
  World world;
  Owner* owner = &world.createObject("owner").addComponent<Owner>();
  void frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.step(dt);
  }
};

Routine waitThenSet(double seconds, bool& flag) {
  co_await WaitSeconds{seconds};
  flag = true;
}

// Counts once on start and once per frame after that, so n is 1 plus the number of frames the
// routine lived through.
Routine count(int& n) {
  for (;;) {
    ++n;
    co_await NextFrame{};
  }
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
  int n = 0;
  owner->startRoutine(count(n));
  EXPECT_EQ(n, 1);
  frames(3);
  EXPECT_EQ(n, 4);
}

TEST_F(RoutineTest, GameTimeWaitsStopWhileTheClockIsStopped) {
  bool done = false;
  owner->startRoutine(waitThenSet(0.5, done));
  world.clock().timeScale = 0;
  frames(20);
  EXPECT_FALSE(done);
  world.clock().timeScale = 1;
  // The 20 stopped frames added nothing to the wait, so the full 0.5 s is still due: 5 frames of
  // 0.1 s.
  frames(5);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, RealTimeWaitsIgnoreTheTimeScale) {
  bool done = false;
  // State comes in as parameters because their references are kept in the coroutine frame;
  // captures would be read through the lambda object, which would then have to outlive the
  // routine.
  auto r = [](bool& d) -> Routine {
    co_await WaitRealSeconds{0.3};
    d = true;
  };
  owner->startRoutine(r(done));
  world.clock().timeScale = 0;
  // Two frames make 0.2 s, short of the 0.3 s wait; four make 0.4 s, past it.
  frames(2);
  EXPECT_FALSE(done);
  frames(2);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, WaitWhileAndEndOfFrame) {
  bool gate = true;
  std::vector<std::string> log;
  auto r = [](bool& g, std::vector<std::string>& l) -> Routine {
    co_await WaitWhile{[&] { return g; }};
    l.push_back("released");
    co_await EndOfFrame{};
    l.push_back("end of frame");
  };
  owner->startRoutine(r(gate, log));
  frames(2);
  EXPECT_TRUE(log.empty());
  gate = false;
  // One frame yields both entries, since EndOfFrame resumes within the same frame that released
  // the WaitWhile.
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"released", "end of frame"}));
}

TEST_F(RoutineTest, StopAllAndHandles) {
  int a = 0, b = 0;
  auto h = owner->startRoutine(count(a));
  owner->startRoutine(count(b));
  EXPECT_TRUE(h.running());
  owner->stopRoutine(h);
  EXPECT_FALSE(h.running());
  frames(2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  owner->stopAllRoutines();
  frames(2);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, RoutinesDieWithTheirComponentAndStopOnDeactivation) {
  int n = 0;
  owner->startRoutine(count(n));
  owner->gameObject().setActive(false);
  frames(2);
  EXPECT_EQ(n, 1);
  owner->gameObject().setActive(true);
  int m = 0;
  auto h = owner->startRoutine(count(m));
  world.destroy(owner->gameObject());
  frames(2);
  EXPECT_FALSE(h.running());
  EXPECT_EQ(m, 2);  // ran in the frame of the destroy, then died with the component
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndItsSiblings) {
  int ticks = 0;
  auto selfStop = [](Owner* o, int& t) -> Routine {
    ++t;
    co_await NextFrame{};
    ++t;
    // Stopping from inside does not cut the current run short: the body goes on to its next wait
    // and is not resumed from there.
    o->stopAllRoutines();
    co_await NextFrame{};
    ++t;  // never reached
  };
  owner->startRoutine(selfStop(owner, ticks));
  frames(3);
  EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, InactiveOwnerCannotStartRoutines) {
  owner->gameObject().setActive(false);
  int n = 0;
  auto h = owner->startRoutine(count(n));
  // A refused start does not even run the part before the first wait, so n stays 0 instead of 1.
  EXPECT_FALSE(h.running());
  EXPECT_EQ(n, 0);
}

TEST_F(RoutineTest, PhysicsStepsFollowGameTimeInWholeSteps) {
  struct Steps : Component {
    int n = 0;
    void fixedUpdate() override { ++n; }
  };
  auto& s = world.createObject("s").addComponent<Steps>();
  // Each frame holds 2.5 steps, so the half step left over has to carry into the next frame;
  // dropping it would give 20.
  frames(10, 0.05f);  // 0.5 s of game time = 25 steps of 0.02 s
  EXPECT_EQ(s.n, 25);
  world.clock().timeScale = 0;
  frames(10, 0.05f);
  EXPECT_EQ(s.n, 25);
}

}  // namespace
