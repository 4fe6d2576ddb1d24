/*
 * Steps a world in small frames to check that an object carrying the timer disappears within a
 * narrow window after its delay, and that the deadline counts from the clock at the time the
 * component starts, not from zero.
 */
#include "play/timed_auto_destroy.hpp"

#include <gtest/gtest.h>

#include "engine/scene/world.hpp"

namespace {

struct DelayCase {
  int seconds;
  double aliveUntil;  // game time up to which the object still exists (< 0: not even one step)
  double goneBy;      // game time by which it has gone
};

TEST(TimedAutoDestroy, GoesOnceItsTimeHasPassed) {
  const DelayCase cases[] = {{-1, -1, 0.04}, {0, -1, 0.04}, {1, 0.98, 1.06}, {2, 1.98, 2.06}};
  for (const DelayCase& c : cases) {
    engine::World world;
    engine::GameObject& o = world.createObject("Effect");
    o.addComponent<game::TimedAutoDestroy>().secondsUntilRemove = c.seconds;
    engine::Ref<engine::GameObject> ref = &o;
    // A negative limit skips this loop, so delays of 0 and -1 are only required to be gone by 0.04
    // s, two steps of 0.02.
    while (world.clock().time < c.aliveUntil) {
      world.step(1.0f / 50);
      ASSERT_TRUE(ref) << c.seconds << " s: gone early at " << world.clock().time;
    }
    while (world.clock().time < c.goneBy) world.step(1.0f / 50);
    EXPECT_FALSE(ref) << c.seconds << " s";
  }
}

TEST(TimedAutoDestroy, StampIsTakenBeforeTheFirstFrame) {
  engine::World world;
  world.step(0.25f);
  world.step(0.25f);
  auto& timer = world.createObject("Effect").addComponent<game::TimedAutoDestroy>();
  timer.secondsUntilRemove = 3;
  EXPECT_EQ(timer._killTimeStamp, -1);
  world.step(1.0f / 50);
  // The clock stood at 0.5 when the timer was added, so 0.5 + 3 = 3.5, with room for one step of
  // 0.02.
  EXPECT_NEAR(timer._killTimeStamp, 3.5, 0.03);
}

}  // namespace
