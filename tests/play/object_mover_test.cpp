/*
 * Checks the timed straight move of an object: how long it takes, how it is cancelled, and what
 * happens without speed. MoveTo() returns the travel time and leaves the motion to the tween
 * service, so the tests advance the world clock and then read the position. The z value is left
 * alone throughout.
 */
#include "play/object_mover.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace {

// Members are built in the order written, so the tween service is in the world before the mover is
// added.
struct ObjectMoverTest : ::testing::Test {
  engine::World world;
  engine::TweensB& tweens = world.addService(std::make_unique<engine::TweensB>(world));
  engine::GameObject& object = world.createObject("Mover");
  game::ObjectMover& mover = object.addComponent<game::ObjectMover>();

  void runFor(double seconds) {
    // The small margin keeps rounding in the summed step times from adding one step too many.
    const double until = world.clock().time + seconds - 1e-6;
    while (world.clock().time < until) world.step(1.0f / 60);
  }
};

TEST_F(ObjectMoverTest, MoveTakesDistanceOverSpeedAndKeepsItsDepth) {
  object.transform().setPosition({0, 0, 3});
  // The distance is the root of 36 + 64, which is 10, so the result is 10 / 5 = 2 seconds. The
  // delay of 0.5 s is not part of it.
  const float duration = mover.MoveTo(6, 8, 0.5f);  // 10 units at 5 per second
  EXPECT_FLOAT_EQ(duration, 2);
  runFor(0.45);
  EXPECT_EQ(object.transform().position(), (engine::Vec3{0, 0, 3})) << "still waiting out the delay";
  // 0.45 + 2.15 = 2.6 s, just past the end at 0.5 + 2.
  runFor(2.15);
  const engine::Vec3 p = object.transform().position();
  EXPECT_NEAR(p.x, 6, 1e-4);
  EXPECT_NEAR(p.y, 8, 1e-4);
  EXPECT_EQ(p.z, 3);
}

TEST_F(ObjectMoverTest, SetPositionCancelsTheMove) {
  mover.MoveTo(10, 0, 0);
  runFor(0.5);
  mover.SetPosition(-1, 2);
  // Longer than the 2 s the move would have taken. A tween still running would pull the object on
  // to x = 10.
  runFor(3);
  EXPECT_EQ(object.transform().position(), (engine::Vec3{-1, 2, 0}));
}

TEST_F(ObjectMoverTest, CancelStopsWhereItIs) {
  mover.MoveTo(10, 0, 0);
  runFor(1);
  mover.CancelMove();
  const engine::Vec3 stopped = object.transform().position();
  runFor(2);
  EXPECT_EQ(object.transform().position(), stopped);
  EXPECT_GT(stopped.x, 0);
  EXPECT_LT(stopped.x, 10);
}

TEST_F(ObjectMoverTest, NoSpeedPlacesAtTheTargetAtOnce) {
  engine::LogCapture log;
  mover.speed = 0;
  // Speed zero would mean dividing by zero, so the object is placed directly. The delay of 1 s is
  // dropped as well, and one warning is logged.
  EXPECT_EQ(mover.MoveTo(4, 4, 1), 0);
  EXPECT_EQ(object.transform().position(), (engine::Vec3{4, 4, 0}));
  EXPECT_EQ(log.countLevel(engine::LogLevel::Warning), 1);
}

}  // namespace
