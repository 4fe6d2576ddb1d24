// The screen animation components on a small world: a menu root switched off and on, the pop-in
// shown twice, the title shown during its flight, a fade hidden half way, the slider's ends, the
// corner points and the safe area.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/camera.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "screens/fade.hpp"
#include "screens/fadeable_canvas_group.hpp"
#include "screens/move_animation.hpp"
#include "screens/screen_fit.hpp"
#include "screens/simple_slider.hpp"
#include "screens/start_button_animation.hpp"
#include "screens/title_animation.hpp"
#include "screens/ui_safe_area.hpp"
#include "support/frame.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;

using testing_support::kFrame;

// Each test builds single components through element() and moves time by hand, then reads scale,
// position or alpha. Both tween engines are present because one test stops the second and expects
// a slide to carry on. The screen is global rather than part of the world, so the fixture sets a
// 720 x 1280 one before each test.
class ScreenAnimationTest : public ::testing::Test {
 protected:
  ScreenAnimationTest() {
    world.addService(std::make_unique<engine::TweensA>(world));
    world.addService(std::make_unique<engine::TweensB>(world));
    engine::Screen::set(720, 1280);
    engine::Screen::setSafeArea({0, 0, 720, 1280});
  }
  // The safe area outlives the world, and the notch test changes it, so it is put back for
  // whatever runs next.
  ~ScreenAnimationTest() override { engine::Screen::setSafeArea({0, 0, 720, 1280}); }
  void seconds(double s) {
    for (int i = 0; i < int(s / kFrame + 0.5); ++i) world.step(kFrame);
  }
  /// An element at `at` with the component, set up by `setup` before it awakes (as a scene does).
  template <class T>
  T& element(const char* name, GameObject* parent, Vec3 at = {}, const std::function<void(T&)>& setup = {}) {
    T* made = nullptr;
    {
      // Awakening waits until this scope closes, so the component finds its position and the
      // fields from `setup` in place. The pointer is declared outside because the finished element
      // is returned after that.
      engine::World::BuildScope scope(world);
      GameObject& o = world.createObject(name, parent);
      o.addComponent<engine::RectTransform>();
      o.transform().setLocalPosition(at);
      made = &o.addComponent<T>();
      if (setup) setup(*made);
    }
    return *made;
  }

  engine::World world;
};

TEST_F(ScreenAnimationTest, AMenuRootOffHidesEveryElementAndOnShowsThemAgainFromTheStart) {
  GameObject& menu = world.createObject("Menu");
  auto& button = element<game::StartButtonAnimation>("Button", &menu);
  auto& title = element<game::TitleAnimation>("Title", &menu, {0, 250, 0});
  auto& fade = element<game::Fade>("Fade", &menu);
  // Shortened before the first frame runs, so the 1.5 s wait is ample for the fade.
  fade.time = 0.5f;
  seconds(1.5);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(fade.alpha(), 1);

  // Nobody calls the hide methods here: switching off the parent has to start each child's hiding,
  // and the animations must go on while the menu is inactive.
  menu.setActive(false);
  seconds(1.5);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 0) << "shrunk away";
  EXPECT_LT(title.transform().localPosition().y, -1280) << "flown off the top";
  EXPECT_FLOAT_EQ(fade.alpha(), 0);

  menu.setActive(true);
  // Read before any frame has run, so the reset to the starting state must happen within setActive
  // itself.
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 0) << "pops in again from nothing";
  EXPECT_EQ(title.transform().localPosition(), Vec3(0, 250, 0)) << "back at its place at once";
  seconds(1.5);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(title.transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(fade.alpha(), 1);
}

// The pop-in that starts with the element is followed by two more, 0.1 s apart. An earlier one
// still running would go on writing the same scale as the latest.
TEST_F(ScreenAnimationTest, PopInShownTwiceInARowEndsAtFullSize) {
  auto& button = element<game::StartButtonAnimation>("Button", nullptr);
  seconds(0.5);
  button.OnShowAnimation();
  seconds(0.1);
  button.OnShowAnimation();
  seconds(1);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1);
}

TEST_F(ScreenAnimationTest, TitleShownDuringItsFlightStopsItAndReturnsToItsPlace) {
  auto& title = element<game::TitleAnimation>("Title", nullptr, {0, 250, 0});
  seconds(1);
  title.OnHideAnimation();
  seconds(0.2);
  // Makes sure the title has left y 250 and is in flight. Otherwise the show below would interrupt
  // nothing and the test would pass without proving anything.
  ASSERT_LT(title.transform().localPosition().y, 0);
  title.OnShowAnimation();
  seconds(1);
  EXPECT_EQ(title.transform().localPosition(), Vec3(0, 250, 0));
  EXPECT_FLOAT_EQ(title.transform().localScale().x, 1);
}

TEST_F(ScreenAnimationTest, FadeHiddenDuringItsShowFadesOutFromWhereItWas) {
  auto& fade = element<game::Fade>("Fade", nullptr);
  fade.time = 1;
  fade.OnHideAnimation();
  seconds(1.1);
  ASSERT_FLOAT_EQ(fade.alpha(), 0);
  fade.OnShowAnimation();
  seconds(0.5);
  const float partWay = fade.alpha();
  // The show has run half of its one second. The wide band leaves room for easing and only makes
  // sure that the fade is neither finished nor barely begun.
  ASSERT_GT(partWay, 0.2f);
  ASSERT_LT(partWay, 0.8f);
  fade.OnHideAnimation();
  world.step(kFrame);
  // One frame is enough to tell: if the show were still running, alpha could rise above the value
  // just read.
  EXPECT_LE(fade.alpha(), partWay) << "the show no longer pulls it up";
  seconds(1.1);
  EXPECT_FLOAT_EQ(fade.alpha(), 0);
}

TEST_F(ScreenAnimationTest, EngineBsGlobalStopLeavesEngineAsSlidesAndFadesRunning) {
  auto& slide = element<game::MoveAnimation>("Slide", nullptr, {-400, 0, 0}, [](game::MoveAnimation& m) {
    m.xEndValue = 100;
    m.time = 0.5f;
  });
  seconds(0.1);
  // Falls 0.1 s into a slide of 0.5 s, so there is a running tween that a stop reaching too far
  // would leave short of 100.
  world.service<engine::TweensB>().killAll();
  seconds(0.6);
  EXPECT_FLOAT_EQ(slide.transform().localPosition().x, 100);
  slide.OnHideAnimation();
  seconds(0.6);
  EXPECT_FLOAT_EQ(slide.transform().localPosition().x, -400) << "back where it was when it came up";

  auto& still = element<game::MoveAnimation>("Still", nullptr, {5, 6, 0}, [](game::MoveAnimation& m) {
    m.moveDirection = game::MoveAnimation::MoveDirection::MoveXY;
    m.xEndValue = 100;
    m.yEndValue = 100;
  });
  seconds(1);
  EXPECT_EQ(still.transform().localPosition(), Vec3(5, 6, 0)) << "MoveXY moves nothing";
}

TEST_F(ScreenAnimationTest, CanvasGroupFadeEndsWithItsCallbackAndSetAlphaStopsIt) {
  auto& group = element<game::FadeableCanvasGroup>("Group", nullptr);
  int done = 0;
  // Ends within the 0.4 s wait, which lets the callback count once. The second fade is cut off
  // after 0.1 s, so its callback must stay silent and alpha must hold 0.25 for a whole second.
  group.FadeTo(0, 0.3f, [&] { ++done; });
  seconds(0.4);
  EXPECT_FLOAT_EQ(group.alpha(), 0);
  EXPECT_EQ(done, 1);
  group.FadeIn([&] { ++done; });
  seconds(0.1);
  group.SetAlpha(0.25f);
  seconds(1);
  EXPECT_FLOAT_EQ(group.alpha(), 0.25f);
  EXPECT_EQ(done, 1) << "a stopped fade does not report an end";
}

TEST_F(ScreenAnimationTest, SliderPutsAFullBarAtZeroAndAnEmptyOneAtMinusItsHeight) {
  auto& slider = element<game::SimpleSlider>("Bar", nullptr);
  slider.mask = &world.createObject("Mask", &slider.gameObject());
  slider.barHeight = 200;
  slider.setMax(4);
  // Needed before setVal, because the range is worked out in this frame. A range of 4 from a
  // maximum of 4 also shows that the minimum starts at 0.
  world.step(kFrame);  // range = max - min before the first frame
  EXPECT_FLOAT_EQ(slider.range(), 4);
  slider.setVal(4);
  seconds(0.6);
  // The mask slides by the bar's height: value 4 of 4 puts it at y 0, value 0 at y -200.
  EXPECT_FLOAT_EQ(slider.mask->transform().localPosition().y, 0);
  slider.setVal(0);
  seconds(0.6);
  EXPECT_FLOAT_EQ(slider.mask->transform().localPosition().y, -200);
}

TEST_F(ScreenAnimationTest, CornerPointsOfTheScreen) {
  using Anchor = game::FixedScreenPosition::Anchor;
  auto& corner = element<game::FixedScreenPosition>("Corner", nullptr);
  corner.anchor = Anchor::BottomLeft;
  // 0.1 * 1280 = 128 on both axes. Taking the width for x would give 72 instead.
  EXPECT_EQ(corner.ScreenPoint(), Vec3(128, 128, 0)) << "0.1 of the screen height both ways";
  corner.anchor = Anchor::TopRight;
  EXPECT_EQ(corner.ScreenPoint(), Vec3(720 - 128, 1280 - 128, 0));

  // Through a camera: the bottom-left point 1.28 units in from the view's lower-left corner.
  GameObject& cameraObject = world.createObject("Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setPosition({0, 13, -10});
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.orthographicSize = 6.4f;  // 100 pixels to the unit on the 720 x 1280 screen
  corner.anchor = Anchor::BottomLeft;
  corner.transform().setPosition({0, 0, 7});
  const Vec3 at = corner.UpdatePosition();
  // The view is 12.8 units high for 1280 pixels, so 128 pixels are 1.28 units and half the width
  // of 720 pixels is 3.6. That gives x = -2.32 and y = 13 - 6.4 + 1.28 = 7.88, while z keeps the
  // element's own 7, not the camera's -10.
  EXPECT_NEAR(at.x, -3.6f + 1.28f, 1e-3);
  EXPECT_NEAR(at.y, 13 - 6.4f + 1.28f, 1e-3);
  EXPECT_FLOAT_EQ(at.z, 7);
}

TEST_F(ScreenAnimationTest, SafeAreaKeepsThePanelAwayFromTheNotch) {
  auto& safe = element<game::UISafeArea>("Safe", nullptr);
  EXPECT_EQ(safe.panel->anchorMin, engine::Vec2(0, 0));
  EXPECT_EQ(safe.panel->anchorMax, engine::Vec2(1, 1));
  // The anchors are fractions of the screen height: the lower edge is 64 / 1280 = 0.05 and the
  // upper one (64 + 1152) / 1280 = 0.95.
  engine::Screen::setSafeArea({0, 64, 720, 1152});  // 64 px off the bottom, 64 px notch on top
  world.step(kFrame);
  EXPECT_FLOAT_EQ(safe.panel->anchorMin.y, 0.05f);
  EXPECT_FLOAT_EQ(safe.panel->anchorMax.y, 0.95f);
  // A value the component would not choose itself, used as a marker: if it were to apply the area
  // again on each frame, x would return to 0.
  safe.panel->anchorMin = {0.3f, 0.3f};  // unchanged safe area: left alone
  world.step(kFrame);
  EXPECT_FLOAT_EQ(safe.panel->anchorMin.x, 0.3f);
}

}  // namespace
