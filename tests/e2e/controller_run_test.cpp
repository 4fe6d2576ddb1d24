// Whole runs played with a game controller only: no finger, no mouse, no key. The pad skips the
// logos, presses Play with A (the focus starts on the menu's largest button), lets the bricks
// down, presses Next on the game-over screen, rubs the lottery ticket by holding A, and plays
// again from the ticket's button.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/event_types.hpp"
#include "engine/input/simulated_pad.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/button.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/render/camera.hpp"
#include "rewards/lottery_view.hpp"
#include "rewards/rewards_tower_view.hpp"
#include "support/menu_steps.hpp"

namespace {

namespace events = game::EventTypes;
using engine::PadButton;

struct ControllerRun {
  explicit ControllerRun(test::GameHarness& harness)
      : h(harness), pad([this](const engine::InputEvent& e) { h.app().feed(e); }) {
    pad.plugIn();
  }
  /// The button the focus ring is on ("" while it is hidden).
  std::string focused() {
    engine::GameObject* o = h.app().render().focus().focused();
    return o ? o->name() : "";
  }
  /// A press as quick as a child's, then a few frames for it to be heard.
  void press(PadButton b) {
    pad.hold(b);
    h.frames(2);
    pad.release(b);
    h.frames(2);
  }
  /// Moves the focus with the pad's cross until it is on `name`; false if it never gets there.
  bool focusOn(const std::string& name) {
    for (PadButton way : {PadButton::DpadDown, PadButton::DpadRight, PadButton::DpadUp, PadButton::DpadLeft})
      for (int step = 0; step < 4 && focused() != name; ++step) press(way);
    return focused() == name;
  }

  test::GameHarness& h;
  engine::SimulatedPad pad;
};

// A press of A on the logos' skip button, then a second for the menu's buttons to pop in.
void skipToMenuWithThePad(ControllerRun& run) {
  test::GameHarness& h = run.h;
  h.frames(3);
  run.press(PadButton::A);
  ASSERT_TRUE(h.runUntil([&] { return h.app().locate("PlayButton").has_value(); }, 3)) << "the logos were skipped";
  h.seconds(1);
}

// The logos skipped with A, then A on the menu's Play.
void startRunWithThePad(ControllerRun& run) {
  test::GameHarness& h = run.h;
  ASSERT_NO_FATAL_FAILURE(skipToMenuWithThePad(run));
  const int before = h.count("Start_Game");
  run.press(PadButton::A);
  ASSERT_TRUE(h.runUntil([&] { return h.count("Start_Game") == before + 1; }, 5)) << "A pressed Play";
}

// From the end of a run: Next on the game-over screen, the ticket rubbed with A held, and play
// again from the ticket.
void finishRunWithThePad(ControllerRun& run, int loop) {
  test::GameHarness& h = run.h;
  ASSERT_TRUE(h.runUntil([&] { return h.count(events::GAMEOVER_ANIMATION_FINISHED) == loop; }, 1500));
  h.seconds(1);
  run.press(PadButton::A);
  ASSERT_TRUE(h.runUntil([&] { return h.count(events::SHOW_LOTTERY) == loop; }, 10)) << "A pressed Next";

  // A held rubs the ticket until the prize shows and its buttons come.
  h.seconds(1.5);
  run.pad.hold(PadButton::A);
  const auto canPlayAgain = [&] {
    for (game::LotteryView* lottery : h.world().findAll<game::LotteryView>())
      if (lottery->restartInLottery && lottery->restartInLottery->interactable) return true;
    return false;
  };
  ASSERT_TRUE(h.runUntil(canPlayAgain, 30)) << "rubbed";
  run.pad.release(PadButton::A);
  h.seconds(0.5);
  EXPECT_EQ(run.focused(), "RestartButton") << "the ticket's largest button";
  ASSERT_TRUE(run.focusOn("RestartButton")) << run.focused();
  const int reloads = h.count(events::RELOAD_SCENE);
  run.press(PadButton::A);
  ASSERT_TRUE(h.runUntil([&] { return h.count(events::RELOAD_SCENE) == reloads + 1; }, 10)) << "played again";
}

TEST(ControllerRuns, TwoWholeRunsAfterTheTutorialWithThePadOnly) {
  test::ProfiledHarness profiled(test::veteranProfile());
  test::GameHarness& h = profiled.h;
  ControllerRun run(h);
  startRunWithThePad(run);
  // The bricks come down by themselves; the run ends as they miss.
  finishRunWithThePad(run, 1);
  const int dropped = h.count(events::BRICK_DROPPED);
  ASSERT_TRUE(h.runUntil([&] { return h.count(events::BRICK_DROPPED) > dropped; }, 60)) << "a second run plays";
  finishRunWithThePad(run, 2);
  EXPECT_EQ(h.count(events::GAME_OVER), 2);
}

// A new player's first run: A takes the welcome away (its "tap anywhere"), the stick steers the
// tutorial's brick left, right and down, and the run goes on to its end and the lottery.
TEST(ControllerRuns, TheTutorialAndTheRunAfterItWithThePadOnly) {
  test::GameHarness h({.seed = 11});
  ControllerRun run(h);
  startRunWithThePad(run);
  for (int tries = 0; tries < 40 && h.count(events::TUTORIAL_SWIPE_LEFT) == 0; ++tries) {
    run.press(PadButton::A);  // the welcome takes a press once it has been up a moment
    h.seconds(0.5);
  }
  ASSERT_EQ(h.count(events::TUTORIAL_SWIPE_LEFT), 1) << "A took the welcome away";
  const struct {
    const char* done;
    engine::Vec2 lean;
  } steps[] = {
      {events::TUTORIAL_SWIPE_LEFT_DONE, {-0.8f, 0}},
      {events::TUTORIAL_SWIPE_RIGHT_DONE, {0.8f, 0}},
      {events::TUTORIAL_SWIPE_DOWN_DONE, {0, 0.9f}},
  };
  for (const auto& step : steps) {
    run.pad.lean(step.lean);
    ASSERT_TRUE(h.runUntil([&] { return h.count(step.done) == 1; }, 20)) << step.done;
    run.pad.lean({0, 0});
    h.frames(10);
  }
  EXPECT_EQ(test::tutorialEvents(h), test::kWholeTutorial);
  finishRunWithThePad(run, 1);
}

// B is the back key on every screen: it pauses a run, and A on the pause screen's focused
// button (its largest: go on) plays on.
TEST(ControllerRuns, BPausesARunAndAPlaysOn) {
  test::ProfiledHarness profiled(test::veteranProfile());
  test::GameHarness& h = profiled.h;
  ControllerRun run(h);
  startRunWithThePad(run);
  h.seconds(3);
  run.press(PadButton::B);
  ASSERT_EQ(h.world().clock().timeScale, 0.0f) << "paused";
  h.seconds(0.5);
  run.press(PadButton::A);
  h.seconds(0.5);
  EXPECT_EQ(h.world().clock().timeScale, 1.0f) << "playing on (the focus was on " << run.focused() << ")";
}

// The grown-ups' gate with the pad: its ten keys and its close button are one loop that the focus
// comes into at a random place, so a child mashing the pad presses each key as often as one
// tapping at random; B closes it and the focus is back on the button that asked for it.
TEST(ControllerRuns, TheGateIsALoopOfItsKeysComeIntoAtRandom) {
  test::ProfiledHarness profiled(test::veteranProfile());
  test::GameHarness& h = profiled.h;
  ControllerRun run(h);
  ASSERT_NO_FATAL_FAILURE(skipToMenuWithThePad(run));
  ASSERT_TRUE(run.focusOn("SettingsButton")) << run.focused();
  std::set<std::string> entered;
  for (int showing = 0; showing < 40; ++showing) {
    run.press(PadButton::A);
    h.seconds(0.5);
    const auto keys = h.app().render().focus().candidates();
    ASSERT_EQ(keys.size(), 11u) << "the ten digits and the close button, nothing under the gate";
    for (const auto& key : keys) ASSERT_TRUE(key.group && key.group == keys.front().group) << key.object->name();
    entered.insert(run.focused());
    run.press(PadButton::B);
    h.seconds(0.5);
    ASSERT_EQ(run.focused(), "SettingsButton");
  }
  EXPECT_GE(entered.size(), 9u) << "come into at random";
}

// The collection: the focus takes the pad to My bricks, the stick scrolls the tower (pushed up
// to look up it), and B goes back to the menu.
TEST(ControllerRuns, TheCollectionScrollsWithTheStickAndBGoesBack) {
  test::ProfiledHarness profiled(test::veteranProfile());
  test::GameHarness& h = profiled.h;
  ControllerRun run(h);
  ASSERT_NO_FATAL_FAILURE(skipToMenuWithThePad(run));
  ASSERT_TRUE(run.focusOn("RewardsButton")) << run.focused();
  run.press(PadButton::A);
  game::RewardsTowerView* view = nullptr;
  ASSERT_TRUE(h.runUntil(
      [&] {
        auto all = h.world().findAll<game::RewardsTowerView>();
        view = all.empty() ? nullptr : all.front();
        return view && view->cam;
      },
      5));
  h.seconds(2);
  const float before = view->cam->transform().position().y;
  run.pad.lean({0, -1});
  h.seconds(1);
  run.pad.lean({0, 0});
  const float up = view->cam->transform().position().y;
  EXPECT_GT(up, before) << "pushed up, the view went up the tower";
  run.pad.lean({0, 1});
  h.seconds(1);
  run.pad.lean({0, 0});
  EXPECT_LT(view->cam->transform().position().y, up);
  run.press(PadButton::B);
  ASSERT_TRUE(h.runUntil([&] { return h.world().findAll<game::RewardsTowerView>().empty(); }, 5)) << "B went back";
  EXPECT_TRUE(h.runUntil([&] { return h.app().locate("PlayButton").has_value(); }, 5));
}

}  // namespace
