// Objects that keep with the camera: FollowCamera (level with it, scaled with its zoom) and
// ScaleBasedOnCameraSize (same screen place and size while it zooms).
#include "play/follow_camera.hpp"
#include "play/scale_based_on_camera_size.hpp"
#include "support/hud_fixture.hpp"

using namespace game;

namespace {

class FollowCameraTest : public hud_test::HudTest {};

TEST_F(FollowCameraTest, CatchesUpInTheFirstSecondThenStaysLevelAndScalesWithTheZoom) {
  auto& object = world.createObject("sky");
  object.transform().setPosition({4, 0, 5});
  object.addComponent<FollowCamera>();
  camera->transform().setPosition({0, 10, -10});
  run(0.5f);
  const float early = object.transform().position().y;
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 10);
  run(0.6f);
  camera->transform().setPosition({0, 30, -10});
  camera->orthographicSize = 26;
  run(1.0f / 60);
  EXPECT_EQ(object.transform().position(), (engine::Vec3{4, 30, 5}));
  EXPECT_EQ(object.transform().localScale(), (engine::Vec3{2, 2, 2}));
}

TEST_F(FollowCameraTest, ScaleBasedOnCameraSizeKeepsItsScreenPlaceAndSizeWhileZooming) {
  camera->transform().setPosition({0, 0, -10});
  auto& object = world.createObject("sun");
  object.transform().setPosition({3, 6, 0});
  object.transform().setLocalScale({0.5f, 0.5f, 1});
  object.addComponent<ScaleBasedOnCameraSize>();
  run(1.0f / 60);
  const engine::Vec3 viewport = camera->worldToViewportPoint(object.transform().position());
  camera->orthographicSize = 26;
  run(1.0f / 60);
  EXPECT_EQ(object.transform().localScale(), (engine::Vec3{1, 1, 2}));
  const engine::Vec3 now = camera->worldToViewportPoint(object.transform().position());
  EXPECT_NEAR(now.x, viewport.x, 1e-5);
  EXPECT_NEAR(now.y, viewport.y, 1e-5);
  EXPECT_NEAR(object.transform().position().y, 12, 1e-4);
  // A camera move alone leaves it in the world where it is.
  camera->transform().setPosition({0, 5, -10});
  run(1.0f / 60);
  EXPECT_NEAR(object.transform().position().y, 12, 1e-4);
}

}  // namespace
