// The first run's tutorial in the real game scene: the welcome and its first touch, the three
// drags in turn with the tutorial brick, the flag saved at the end, leaving and restarting in
// the middle, and a profile past the tutorial that never sees it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/event_types.hpp"
#include "data/config_service.hpp"
#include "data/device_settings.hpp"
#include "engine/render/camera.hpp"
#include "data/singleton.hpp"
#include "data/user_state.hpp"
#include "play/dispenser_view.hpp"
#include "support/menu_steps.hpp"
#include "tutorial/tutorial_brick.hpp"
#include "tutorial/tutorial_view.hpp"

namespace {

namespace events = game::EventTypes;
using engine::Vec2;

constexpr Vec2 kFingerStart{360, 900};  // canvas pixels: open play field, no button under it

class TutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::skipToMenu(h);
    test::startRun(h);
    startedAt = h.app().time();
  }

  double sinceStart() { return h.app().time() - startedAt; }
  void until(double secondsAfterStart) { h.seconds(secondsAfterStart - sinceStart()); }
  bool shown(const char* name) { return h.world().find(name) != nullptr; }

  game::TutorialBrick* brick() {
    for (auto* d : h.world().findAll<game::DispenserView>())
      if (auto* b = dynamic_cast<game::TutorialBrick*>(d->brick.get())) return b;
    return nullptr;
  }
  float x() { return brick()->transform().position().x; }
  float y() { return brick()->transform().position().y; }

  void tapWelcome() {
    h.app().feed(engine::fingerDown(0, {360, 640}));
    h.frames(1);
    h.app().feed(engine::fingerUp(0, {360, 640}));
    h.frames(1);
  }
  /// A finger on the play field moving `perFrame` pixels (y down) each frame, for `frames`
  /// frames or until `stop` holds; lifted afterwards.
  void drag(Vec2 perFrame, int frames, const std::function<bool()>& stop = {}) {
    Vec2 at = kFingerStart;
    h.app().feed(engine::fingerDown(0, at));
    h.frames(1);
    for (int i = 0; i < frames && !(stop && stop()); ++i) {
      at = at + perFrame;
      h.app().feed(engine::fingerMove(0, at));
      h.frames(1);
    }
    h.app().feed(engine::fingerUp(0, at));
    h.frames(1);
  }
  void toStepTwo() {
    until(2.2);
    tapWelcome();
    ASSERT_EQ(h.count(events::TUTORIAL_SWIPE_LEFT), 1);
  }
  void toStepThree() {
    toStepTwo();
    drag({-12, 0}, 60, [&] { return h.count(events::TUTORIAL_SWIPE_LEFT_DONE) > 0; });
    ASSERT_EQ(h.count(events::TUTORIAL_SWIPE_RIGHT), 1);
  }

  test::GameHarness h;
  double startedAt = 0;
};

TEST_F(TutorialTest, TeachesTheThreeDragsInTurnAndSavesTheFlagAtTheEnd) {
  ASSERT_TRUE(h.runUntil([&] { return brick() != nullptr; }, 0.2))
      << "the first brick of the first run is the tutorial brick";
  EXPECT_EQ(brick()->tutorialState, "WELCOME");
  EXPECT_FALSE(shown("PauseButton"));

  // The welcome comes 0.5 s into the run; a touch before 2.1 s is ignored.
  until(0.45);
  EXPECT_FALSE(shown("TutorialBlocker"));
  until(0.55);
  EXPECT_TRUE(shown("TutorialBlocker"));
  EXPECT_TRUE(shown("WelcomeText"));
  until(1.0);
  tapWelcome();
  EXPECT_TRUE(shown("TutorialBlocker"));
  EXPECT_EQ(h.count(events::TUTORIAL_SWIPE_LEFT), 0);
  toStepTwo();
  EXPECT_FALSE(shown("TutorialBlocker"));
  EXPECT_EQ(brick()->tutorialState, "SWIPE_LEFT");
  EXPECT_FLOAT_EQ(x(), 0);

  // The finger loop: hidden for 1 s, shown for 2 s.
  h.seconds(0.9);
  EXPECT_FALSE(shown("FingerLeft"));
  h.seconds(0.2);
  EXPECT_TRUE(shown("FingerLeft"));

  // Step 2: it sinks to 14 and waits; drags right, up and down do not move it.
  ASSERT_TRUE(h.runUntil([&] { return y() < 14.05f; }, 10));  // 1.5 units a second from 26
  drag({12, 0}, 20);
  drag({0, -12}, 20);
  drag({0, 12}, 20);
  EXPECT_FLOAT_EQ(x(), 0);
  EXPECT_NEAR(y(), 14, 0.05);
  EXPECT_EQ(h.count(events::TUTORIAL_SWIPE_LEFT_DONE), 0);

  // Dragged left it goes, until it is 4 units from the left edge.
  drag({-12, 0}, 60, [&] { return h.count(events::TUTORIAL_SWIPE_LEFT_DONE) > 0; });
  ASSERT_EQ(h.count(events::TUTORIAL_SWIPE_LEFT_DONE), 1);
  EXPECT_LT(x(), -3.3f);
  EXPECT_GT(x(), -4.5f);
  EXPECT_EQ(brick()->tutorialState, "SWIPE_RIGHT");
  EXPECT_FALSE(shown("FingerLeft"));

  // Step 3 ends as soon as x passes 0, not at the right edge.
  drag({4, 0}, 200, [&] { return h.count(events::TUTORIAL_SWIPE_RIGHT_DONE) > 0; });
  ASSERT_EQ(h.count(events::TUTORIAL_SWIPE_RIGHT_DONE), 1);
  EXPECT_GT(x(), 0);
  EXPECT_LT(x(), 0.5f);
  EXPECT_EQ(brick()->tutorialState, "SWIPE_DOWN");

  // Step 4: sideways drags do nothing, and it ends at y 6.5 without any touch.
  const float atX = x();
  drag({-12, 0}, 10);
  EXPECT_FLOAT_EQ(x(), atX);
  EXPECT_EQ(h.profileText().find("\"isFirstSessionGamePlay\":false"), std::string::npos);
  ASSERT_TRUE(h.runUntil([&] { return h.count(events::TUTORIAL_SWIPE_DOWN_DONE) > 0; }, 6));
  EXPECT_LE(y(), 6.5f);
  EXPECT_GT(y(), 6.3f);

  const auto profile = nlohmann::json::parse(h.profileText());
  EXPECT_EQ(profile["isFirstSessionGamePlay"], false);
  h.frames(1);
  EXPECT_TRUE(shown("PauseButton"));
  EXPECT_FALSE(shown("FingerDown"));

  // The events came in the tutorial's order.
  EXPECT_EQ(test::tutorialEvents(h), test::kWholeTutorial);
}

TEST_F(TutorialTest, HomeInStepThreeStartsAgainAtTheWelcomeWithTheTutorialBrick) {
  toStepThree();
  h.dispatch(events::Home);
  h.frames(2);
  EXPECT_TRUE(game::Singleton::Of(h.world()).Get<game::UserState>().isFirstSessionGamePlay);
  EXPECT_FALSE(shown("FingerRight"));
  h.seconds(1.5);  // the menu comes back

  test::startRun(h);
  startedAt = h.app().time();
  until(0.55);
  EXPECT_TRUE(shown("TutorialBlocker"));
  ASSERT_NE(brick(), nullptr);
  EXPECT_EQ(brick()->gameObject().name(), "brick_tutorial");
  EXPECT_EQ(brick()->tutorialState, "WELCOME");
  // A second welcome in the same scene takes the touch at once.
  tapWelcome();
  EXPECT_EQ(h.count(events::TUTORIAL_SWIPE_LEFT), 2);
  EXPECT_EQ(brick()->tutorialState, "SWIPE_LEFT");
}

TEST_F(TutorialTest, ARestartDuringTheTutorialShowsTheWelcomeAgainHalfASecondLater) {
  toStepTwo();
  h.dispatch(events::RELOAD_SCENE);
  h.frames(1);
  EXPECT_FALSE(shown("FingerLeft"));
  EXPECT_FALSE(shown("TutorialBlocker"));
  h.seconds(0.6);
  EXPECT_TRUE(shown("TutorialBlocker"));
  ASSERT_TRUE(h.runUntil([&] { return brick() != nullptr; }, 1));
  EXPECT_EQ(brick()->tutorialState, "WELCOME");
}

TEST(TutorialPastIt, AProfilePastTheTutorialNeverSeesItsWelcomeBlockerOrFingers) {
  test::ProfiledHarness p(test::veteranProfile());
  test::GameHarness& h = p.h;
  test::skipToMenu(h);
  EXPECT_EQ(h.world().find("Tutorial"), nullptr);
  test::startRun(h);
  for (int i = 0; i < 6; ++i) {
    h.seconds(0.5);
    for (const char* name : {"TutorialBlocker", "WelcomeText", "FingerLeft", "FingerRight", "FingerDown"})
      EXPECT_EQ(h.world().find(name), nullptr) << name;
  }
  for (auto* d : h.world().findAll<game::DispenserView>())
    d->bricks.forEachExisting(
        [](game::Brick& b) { EXPECT_EQ(dynamic_cast<game::TutorialBrick*>(&b), nullptr) << b.gameObject().name(); });
  EXPECT_NE(h.world().find("PauseButton"), nullptr);
  EXPECT_EQ(h.count(events::TUTORIAL_SWIPE_LEFT), 0);
}

// Without dragging the same steps are taught by taps or by the single switch: the welcome takes
// either, each step shows its own hint in place of the dragging finger, and the brick moves by
// the taps or presses the hint asks for.
TEST(TutorialWithoutDragging, TeachesTapsOrTheSwitchInPlaceOfDrags) {
  struct Case {
    const char* what;
    bool bySwitch;
    const char* hints[3];
  };
  for (const Case& c : {Case{"taps", false, {"TapLeft", "TapRight", "TapDown"}},
                        Case{"switch", true, {"PressLeft", "PressRight", "PressDown"}}}) {
    SCOPED_TRACE(c.what);
    test::GameHarness h({.boot = false});
    game::DeviceSettings::Of(h.world()).setPlayWithoutDragging(true);
    h.boot();
    ASSERT_NO_FATAL_FAILURE(test::skipToMenu(h));
    ASSERT_NO_FATAL_FAILURE(test::startRun(h));
    h.seconds(2.2);
    const auto shown = [&](const char* name) { return h.world().find(name) != nullptr; };
    EXPECT_TRUE(shown("TapOrPress"));
    EXPECT_FALSE(shown("Tap"));

    const auto tapAt = [&](Vec2 at) {
      h.app().feed(engine::fingerDown(0, at));
      h.frames(1);
      h.app().feed(engine::fingerUp(0, at));
      h.frames(8);
    };
    const auto pressSwitch = [&] {
      h.app().feed(engine::KeyDown{engine::Key::Space});
      h.frames(1);
      h.app().feed(engine::KeyUp{engine::Key::Space});
      h.frames(8);
    };
    game::TutorialBrick* brick = nullptr;
    for (auto* d : h.world().findAll<game::DispenserView>())
      if (auto* b = dynamic_cast<game::TutorialBrick*>(d->brick.get())) brick = b;
    ASSERT_NE(brick, nullptr);
    // Steps: what a tap is at (canvas pixels; the drop's on the shadow under the brick), and the
    // event that ends the step.
    const auto dropAt = [&] {
      const engine::Vec3 at = engine::Camera::main(h.world())->worldToScreenPoint(brick->transform().position());
      return Vec2{at.x, at.y + 150};
    };
    struct Step {
      const char* done;
      std::function<Vec2()> tapAt;
    };
    const Step steps[] = {{events::TUTORIAL_SWIPE_LEFT_DONE,
                           [] {
                             return Vec2{60, 800};
                           }},
                          {events::TUTORIAL_SWIPE_RIGHT_DONE,
                           [] {
                             return Vec2{660, 800};
                           }},
                          {events::TUTORIAL_SWIPE_DOWN_DONE, dropAt}};

    if (c.bySwitch) pressSwitch();
    else
      tapAt({360, 640});
    EXPECT_FALSE(shown("WelcomeText")) << "the welcome took the " << (c.bySwitch ? "press" : "tap");
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(c.hints[i]);
      h.seconds(1.1);
      EXPECT_TRUE(shown(c.hints[i]));
      for (const char* finger : {"FingerLeft", "FingerRight", "FingerDown"}) EXPECT_FALSE(shown(finger)) << finger;
      if (i == 0 && !c.bySwitch) {
        // Taps the step does not ask for (the right half, the brick) move it not at all.
        const float x0 = brick->transform().position().x;
        tapAt({660, 800});
        tapAt(dropAt());
        EXPECT_FLOAT_EQ(brick->transform().position().x, x0);
        EXPECT_FALSE(brick->dropping());
      }
      for (int n = 0; n < 20 && h.count(steps[i].done) == 0; ++n) {
        if (c.bySwitch) pressSwitch();
        else
          tapAt(steps[i].tapAt());
      }
      EXPECT_EQ(h.count(steps[i].done), 1);
    }
    EXPECT_EQ(test::tutorialEvents(h), test::kWholeTutorial);
  }
}

}  // namespace
