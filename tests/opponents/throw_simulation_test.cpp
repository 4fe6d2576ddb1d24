/*
 * Checks the arithmetic of a throw and the press that sets one off. The launch velocity is tested
 * as a plain function, without a world. The fixture then builds a camera, a thrower, a target and
 * a wall on one layer, and registers a ball template that counts how often it is built. A press
 * goes in through the input service as pointer events, and the tests read that count and the
 * ball's velocity.
 */
#include "opponents/throw_simulation.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/scene/world.hpp"

namespace {

TEST(LaunchVelocity, ReachesTheTargetInOneSecond) {
  struct Case {
    engine::Vec3 from, to;
    float g;
    engine::Vec3 v;
  };
  // With a flight of one second x and z are just the distances, and y is the height difference
  // plus half the size of g. In the third case that is -10 + 5 = -5 although g is given as +10, so
  // the sign of g must not matter.
  for (const Case& c : {Case{{0, 0, 0}, {4, 0, 0}, -10, {4, 5, 0}}, Case{{1, 2, 3}, {1, 2, 3}, -9.81f, {0, 4.905f, 0}},
                        Case{{0, 10, 0}, {-2, 0, 1}, 10, {-2, -5, 1}}}) {
    const engine::Vec3 v = game::ThrowSimulation::LaunchVelocity(c.from, c.to, c.g);
    EXPECT_NEAR(v.x, c.v.x, 1e-5);
    EXPECT_NEAR(v.y, c.v.y, 1e-5);
    EXPECT_NEAR(v.z, c.v.z, 1e-5);
  }
}

struct ThrowSimulationTest : ::testing::Test {
  static constexpr uint32_t kTargetLayer = 3;
  engine::World world;
  engine::Input& input = world.addService(std::make_unique<engine::Input>(world.clock()));
  engine::Physics3D& physics = world.addService(std::make_unique<engine::Physics3D>(world));
  engine::GameObject& cameraObject = world.createObject("Camera");
  engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
  engine::GameObject& thrower = world.createObject("Thrower");
  engine::GameObject& target = world.createObject("Target");
  game::ThrowSimulation& sim = thrower.addComponent<game::ThrowSimulation>();
  // Goes up each time the ball template is built, so it counts throws even if a ball is gone
  // again.
  int balls = 0;

  void SetUp() override {
    cameraObject.transform().setPosition({0, 0, -10});
    camera.orthographicSize = 13;
    camera.setAspect(720.0f / 1280);
    thrower.transform().setPosition({-3, 0, 0});
    target.transform().setPosition({2, 4, 0});
    // The wall stays at the origin and is 2 wide, so a press at the screen point of the origin
    // meets it, while one near the corner of the screen does not.
    engine::GameObject& wall = world.createObject("Wall");
    wall.setLayer(int(kTargetLayer));
    wall.addComponent<engine::BoxCollider3D>(engine::Vec3{2, 2, 2});
    world.templates().add("test/Ball", [this](engine::World& w, engine::GameObject* parent) {
      ++balls;
      engine::GameObject& b = w.createObject("Ball", parent);
      b.addComponent<engine::SphereCollider3D>(0.2f);
      b.addComponent<engine::Rigidbody3D>();
      return &b;
    });
    sim.Target = &target;
    sim.cam = &camera;
    sim.ballTemplate = "test/Ball";
    // The field is a bit mask, not a layer number: layer 3 becomes 1 << 3 = 8.
    sim.layer = 1u << kTargetLayer;
    world.step(1.0f / 60);
  }
  // Down and up get a frame each, so the press and the release are seen in separate frames.
  void press(engine::Vec2 pixels) {
    engine::PointerDown down;
    down.position = pixels;
    input.feed(down);
    world.step(1.0f / 60);
    engine::PointerUp up;
    up.position = pixels;
    input.feed(up);
    world.step(1.0f / 60);
  }
};

TEST_F(ThrowSimulationTest, PressOnTheMaskThrowsAtTheTargetWithExtraLift) {
  ASSERT_EQ(balls, 0);
  const engine::Vec3 at = camera.worldToScreenPoint({0, 0, 0});
  engine::GameObject* ball = nullptr;
  press({at.x, at.y});
  ASSERT_EQ(balls, 1);
  // The wall has a collider but no rigid body, so the one body found is the ball.
  for (auto* body : world.findAll<engine::Rigidbody3D>()) ball = &body->gameObject();
  ASSERT_NE(ball, nullptr);
  // Velocity before the physics has pulled it: (5, 4 + 4.905) × (1, 1.2, 1) less a frame or two of gravity.
  const engine::Vec3 v = ball->getComponent<engine::Rigidbody3D>()->velocity();
  EXPECT_NEAR(v.x, 5, 1e-3);
  // The lift is (4 + 4.905) × 1.2 = 10.686. Two frames of gravity take off about 0.33, which the
  // tolerance of 0.5 covers.
  EXPECT_NEAR(v.y, (4 + 0.5f * 9.81f) * 1.2f, 0.5);
}

TEST_F(ThrowSimulationTest, PressThatHitsNothingOnTheMaskThrowsNothing) {
  press({10, 10});  // far from the wall
  EXPECT_EQ(balls, 0);
  sim.layer = 1u << (kTargetLayer + 1);  // the wall is not on this mask
  const engine::Vec3 at = camera.worldToScreenPoint({0, 0, 0});
  // This is the very point that throws a ball in the test above; only the mask differs.
  press({at.x, at.y});
  EXPECT_EQ(balls, 0);
}

}  // namespace
