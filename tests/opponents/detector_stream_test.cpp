/*
 * Checks where a falling stream ends, when its splash shows and how it goes away. The stream hangs
 * at (1, 5, 0) over empty space or a box; Begin() sets its lower end on the next frame, and End()
 * freezes the line and removes the object a little later. The tests step a real world with 3D
 * physics.
 */
#include "opponents/detector_stream.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/particle_system.hpp"
#include "engine/core/log.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/scene/world.hpp"

namespace {

struct DetectorStreamTest : ::testing::Test {
  engine::World world;
  engine::Physics3D& physics = world.addService(std::make_unique<engine::Physics3D>(world));
  engine::GameObject& streamObject = world.createObject("Stream");
  engine::GameObject& splash = world.createObject("Splash", &streamObject);
  game::DetectorStream* stream = nullptr;

  void SetUp() override {
    streamObject.transform().setPosition({1, 5, 0});
    splash.addComponent<engine::ParticleSystem>();
    splash.setActive(false);
    // Added last, when the object is in place and its splash child exists, inactive.
    stream = &streamObject.addComponent<game::DetectorStream>();
  }
  void frame() { world.step(1.0f / 60); }
  void runFor(double seconds) {
    const double until = world.clock().time + seconds - 1e-6;
    while (world.clock().time < until) frame();
  }
};

TEST_F(DetectorStreamTest, OverEmptySpaceTheStreamEndsTwoUnitsBelow) {
  frame();
  EXPECT_EQ(stream->linePoints[0], (engine::Vec3{1, 5, 0}));
  EXPECT_EQ(stream->linePoints[1], (engine::Vec3{1, 5, 0})) << "both points start at the object";
  EXPECT_FALSE(splash.activeSelf()) << "no splash before the stream has reached its end";
  stream->Begin();
  frame();
  // Nothing lies below, so the end is 2 units under the object: 5 - 2 = 3.
  EXPECT_EQ(stream->linePoints[1], (engine::Vec3{1, 3, 0}));
  EXPECT_EQ(stream->splash(), &splash);
  EXPECT_TRUE(splash.activeSelf());
}

TEST_F(DetectorStreamTest, StreamEndsOnWhatLiesBelow) {
  engine::GameObject& box = world.createObject("Tower");
  box.transform().setPosition({1, 3.5f, 0});
  // 1 unit high around y 3.5, the box has its top at 4, above the 3 where the stream would
  // otherwise end.
  box.addComponent<engine::BoxCollider3D>(engine::Vec3{2, 1, 2});
  frame();
  stream->Begin();
  frame();
  EXPECT_NEAR(stream->linePoints[1].y, 4, 1e-3) << "the top of the box";
  EXPECT_TRUE(splash.activeSelf());
}

TEST_F(DetectorStreamTest, EndStopsFollowingAndRemovesTheStreamLater) {
  engine::LogCapture log;
  frame();
  stream->Begin();
  frame();
  stream->End();
  EXPECT_TRUE(log.contains("End Stream"));
  streamObject.transform().setPosition({1, 9, 0});
  // The stream pointer dangles once the object is destroyed; the Ref tells when that has happened.
  engine::Ref<engine::GameObject> ref = &streamObject;
  runFor(0.5);
  ASSERT_TRUE(ref);
  EXPECT_EQ(stream->linePoints[0], (engine::Vec3{1, 5, 0})) << "the line no longer follows";
  runFor(0.2);
  EXPECT_FALSE(ref);
}

}  // namespace
