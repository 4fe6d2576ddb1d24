/*
 * Checks how a camera turns world units into viewport fractions and screen pixels and back, which
 * camera counts as main, and the screen's safe area. The fixture's camera sits at (2, 20, -10)
 * with a half height of 13 units, and the expected values follow from that and a 720 by 1280
 * screen. Safe area state is static, so its test needs no fixture.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// A camera without a render service: conversions need no device.
struct CameraTest : ::testing::Test {
  World world;
  Camera* cam = nullptr;
  CameraTest() {
    auto& o = world.createObject("cam");
    o.transform().setPosition({2, 20, -10});
    cam = &o.addComponent<Camera>();
    cam->orthographicSize = 13;
  }
};

TEST_F(CameraTest, ViewFollowsSizeAndTheScreensAspect) {
  EXPECT_FLOAT_EQ(cam->aspect(), 720.0f / 1280.0f);
  const Rect v = cam->worldView();
  EXPECT_FLOAT_EQ(v.h, 26);
  EXPECT_FLOAT_EQ(v.w, 26 * 9.0f / 16.0f);
  EXPECT_FLOAT_EQ(v.center().x, 2);
  EXPECT_FLOAT_EQ(v.center().y, 20);
}

struct ScreenPointCase {
  // Viewport y grows upwards and screen y downwards: 0.75 becomes (1 - 0.75) × 1280 = 320. In
  // both, z is the distance in front of the camera, so world z 0 seen from -10 gives 10.
  Vec3 world, viewport, screen;
};

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
  // 7.3125 units, so the view spans x from -5.3125 to 9.3125.
  const float halfW = 13 * 9.0f / 16.0f;
  const ScreenPointCase cases[] = {
      {{2, 20, 0}, {0.5f, 0.5f, 10}, {360, 640, 10}},          // centre, 10 in front
      {{2 - halfW, 7, -10}, {0, 0, 0}, {0, 1280, 0}},          // lower-left corner
      {{2 + halfW, 33, 40}, {1, 1, 50}, {720, 0, 50}},         // upper-right, 50 in front
      {{2, 20 + 6.5f, 0}, {0.5f, 0.75f, 10}, {360, 320, 10}},  // a quarter up
  };
  for (const ScreenPointCase& c : cases) {
    const Vec3 vp = cam->worldToViewportPoint(c.world);
    EXPECT_NEAR(vp.x, c.viewport.x, 1e-4);
    EXPECT_NEAR(vp.y, c.viewport.y, 1e-4);
    EXPECT_NEAR(vp.z, c.viewport.z, 1e-4);
    const Vec3 s = cam->worldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-2);
    EXPECT_NEAR(s.y, c.screen.y, 1e-2);
    const Vec3 back = cam->screenToWorldPoint(s);
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
    EXPECT_NEAR(back.z, c.world.z, 1e-4);
    const Vec3 fromVp = cam->viewportToWorldPoint(vp);
    EXPECT_NEAR(fromVp.x, c.world.x, 1e-4);
    EXPECT_NEAR(fromVp.y, c.world.y, 1e-4);
  }
}

TEST_F(CameraTest, ARenderTextureSetsTheAspectUnlessOverridden) {
  cam->setAspect(1);
  EXPECT_FLOAT_EQ(cam->worldView().w, 26);
  cam->resetAspect();
  EXPECT_FLOAT_EQ(cam->aspect(), 9.0f / 16.0f);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirst) {
  auto& other = world.createObject("other");
  Camera& second = other.addComponent<Camera>();
  EXPECT_EQ(Camera::main(world), cam);
  other.setTag("MainCamera");
  EXPECT_EQ(Camera::main(world), &second);
  // The tag does not help an inactive object: its camera is passed over.
  other.setActive(false);
  EXPECT_EQ(Camera::main(world), cam);
}

TEST(Screen, SafeAreaIsTheWholeScreenUnlessSet) {
  EXPECT_EQ(Screen::width(), 720);
  EXPECT_EQ(Screen::height(), 1280);
  const Rect full = Screen::safeArea();
  EXPECT_EQ(full.w, 720);
  EXPECT_EQ(full.h, 1280);
  Screen::setSafeArea({0, 60, 720, 1160});
  EXPECT_EQ(Screen::safeArea().y, 60);
  // An empty rectangle means unset, and this also restores the static state for later tests.
  Screen::setSafeArea({});
  EXPECT_EQ(Screen::safeArea().h, 1280);
}

}  // namespace
