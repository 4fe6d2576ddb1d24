// The pause screen in the real game scene: its button and the back key stop game time; resume
// (also by the back key), restart with full lives, home to the start menu, and the rewards scene
// after the click.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/event_types.hpp"
#include "app/scene_names.hpp"
#include "data/game_model.hpp"
#include "data/singleton.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input_event.hpp"
#include "engine/text/label.hpp"
#include "play/brick.hpp"
#include "play/dispenser_view.hpp"
#include "support/menu_steps.hpp"

namespace {

namespace events = game::EventTypes;
namespace names = game::SceneNames;

// Each test begins one second into a run, which SetUp reaches by way of the menu. The helpers read
// clock, panel, brick and model from the world at the moment of the call, so a test steps frames
// first and asks afterwards.
class PauseScreenTest : public ::testing::Test {
 protected:
  PauseScreenTest() : p(test::veteranProfile()), h(p.h) {}
  void SetUp() override {
    test::skipToMenu(h);
    test::startRun(h);
    h.seconds(1);
  }

  float timeScale() { return h.world().clock().timeScale; }
  bool paused() { return h.world().find("PausePanel") != nullptr; }
  // Gives the height of the brick held by the first dispenser that has one. With no brick anywhere
  // it returns -1000, so a result above -1000 doubles as the check that something was dispensed.
  float brickY() {
    for (auto* d : h.world().findAll<game::DispenserView>())
      if (d->brick) return d->brick->transform().position().y;
    return -1000;
  }
  // Press and release each get a frame of their own, so one call is one complete key stroke and
  // two calls in a row are two separate presses.
  void backKey() {
    h.app().feed(engine::KeyDown{engine::Key::Escape});
    h.frames(1);
    h.app().feed(engine::KeyUp{engine::Key::Escape});
    h.frames(1);
  }
  game::GameModel& model() { return game::Singleton::Of(h.world()).Get<game::GameModel>(); }

  // Must stay declared above h: members are initialised in declaration order, and h is bound to
  // the harness inside p.
  test::ProfiledHarness p;
  test::GameHarness& h;
};

TEST_F(PauseScreenTest, ThePauseButtonStopsGameTimeUntilResumed) {
  ASSERT_FALSE(paused());
  test::press(h, "PauseButton");
  h.frames(1);
  EXPECT_TRUE(paused());
  EXPECT_NE(h.world().find("PauseBackground"), nullptr);
  EXPECT_EQ(timeScale(), 0.0f);
  // Measured after the pause has taken hold, this height serves both checks: a second of frames
  // must leave it unchanged, and half a second after resuming the brick must be below it.
  const float y = brickY();
  h.seconds(1);
  EXPECT_FLOAT_EQ(brickY(), y) << "nothing moves while paused";

  test::press(h, "ResumeButton");
  h.frames(1);
  EXPECT_FALSE(paused());
  EXPECT_EQ(timeScale(), 1.0f);
  h.seconds(0.5);
  EXPECT_LT(brickY(), y);
}

TEST_F(PauseScreenTest, TheBackKeyPausesAndTheBackKeyAgainResumesNotHome) {
  backKey();
  EXPECT_TRUE(paused()) << "the press that opened the screen does not close it";
  EXPECT_EQ(timeScale(), 0.0f);
  h.seconds(0.5);
  backKey();
  EXPECT_FALSE(paused());
  EXPECT_EQ(timeScale(), 1.0f);
  // The back key closes the pause screen by resuming the run; no Home event may come from it.
  EXPECT_EQ(h.count(events::Home), 0);
  for (int i = 0; i < 3; ++i) {  // every press toggles
    backKey();
    EXPECT_TRUE(paused()) << i;
    backKey();
    EXPECT_FALSE(paused()) << i;
  }
}

TEST_F(PauseScreenTest, RestartGivesAFreshRunWithFullLives) {
  // Both values are moved off their fresh-run state, lives from 3 to 1 and bricks from 0 to 7, so
  // that the checks below can only pass if the restart resets them.
  model().currentLives = 1;
  model().brickCount = 7;
  test::press(h, "PauseButton");
  h.frames(1);
  // Neither -1 is a value the checks accept, so they fail if the listener never runs.
  float scaleAtReload = -1;
  int livesAtReload = -1;
  // Samples the state during the RELOAD_SCENE dispatch itself: the clock must run again and the
  // lives be full by then, not just by the end of the frame. The lambda writes to locals by
  // reference, so the listener has to be removed before the test body ends; `this` is the key for
  // that.
  h.context()->dispatcher().addListener(events::RELOAD_SCENE, this, [&] {
    scaleAtReload = timeScale();
    livesAtReload = model().currentLives;
  });
  test::press(h, "PauseRestartButton");
  h.frames(1);
  EXPECT_EQ(h.count(events::RELOAD_SCENE), 1);
  EXPECT_EQ(scaleAtReload, 1.0f);
  EXPECT_EQ(livesAtReload, 3);
  EXPECT_EQ(model().brickCount, 0);
  EXPECT_FALSE(paused());
  h.seconds(1);
  EXPECT_GT(brickY(), -1000) << "the new run dispenses";
  h.context()->dispatcher().removeListener(events::RELOAD_SCENE, this);
}

TEST_F(PauseScreenTest, HomeResetsTheRunAndShowsTheStartMenu) {
  model().currentLives = 1;
  test::press(h, "PauseButton");
  h.frames(1);
  test::press(h, "PauseHomeButton");
  h.frames(1);
  EXPECT_EQ(h.count(events::Home), 1);
  EXPECT_EQ(model().currentLives, 3);
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(paused());
  h.seconds(1.5);
  EXPECT_TRUE(h.app().locate("PlayButton"));
  EXPECT_EQ(h.world().find("PauseButton"), nullptr);
}

// The pause screen's sound button is the same master switch as the start menu's: pressed while
// paused, it silences everything and is saved, the run stays paused, and the menu's button says so
// when the menu shows again.
TEST_F(PauseScreenTest, ItsSoundButtonIsTheMastersSwitchAndTheMenusButtonFollows) {
  // Looks the button up below the named screen, because the pause screen and the start menu both
  // have a child called "SoundButton".
  const auto caption = [&](const char* screen) {
    engine::GameObject* button = h.world().find(screen)->findChild("SoundButton");
    return button->findChild("Caption")->getComponent<engine::Label>()->text;
  };
  test::press(h, "PauseButton");
  h.frames(1);
  EXPECT_EQ(caption("PauseBackground"), "Sound on");
  test::press(h, "SoundButton");
  h.frames(1);
  EXPECT_EQ(h.world().service<engine::Audio>().listenerVolume(), 0.0f);
  // Read from the saved profile rather than from the running game, which shows that the switch is
  // stored as soon as it is pressed, without leaving the pause screen.
  EXPECT_NE(h.profileText().find(R"("soundIsOn":false)"), std::string::npos);
  EXPECT_EQ(caption("PauseBackground"), "Sound off");
  EXPECT_TRUE(paused());
  EXPECT_EQ(timeScale(), 0.0f);
  test::press(h, "PauseHomeButton");
  h.seconds(1.5);
  EXPECT_EQ(caption("StartMenu"), "Sound off");
  EXPECT_EQ(h.world().service<engine::Audio>().listenerVolume(), 0.0f);
}

TEST_F(PauseScreenTest, RewardsLeavesTheGameSceneAfterTheClick) {
  test::press(h, "PauseButton");
  h.frames(1);
  test::press(h, "PauseRewardsButton");
  h.frames(1);
  // The clock runs again one frame after the press, while the game scene is still loaded; the
  // scene change then has one second to happen.
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(h.loaded(names::Game)) << "the click is heard first";
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Rewards); }, 1));
  EXPECT_FALSE(h.loaded(names::Game));
}

// Once "My bricks" is chosen the way to the rewards scene is set: nothing pressed while the
// click plays may cancel it or stop the clock for a pause screen that no longer answers.
class PauseLeaveTest : public PauseScreenTest, public ::testing::WithParamInterface<std::string> {
 protected:
  // Carries out the one action named by the test parameter; a string that matches no branch would
  // do nothing. "run starting" sends the event itself, the others go through a key or a button.
  void interfere(const std::string& what) {
    if (what == "back key") backKey();
    if (what == "run starting") h.dispatch(events::START_GAME);
    if (what == "continue") test::press(h, "ResumeButton");
    if (what == "home") test::press(h, "PauseHomeButton");
    if (what == "play again") test::press(h, "PauseRestartButton");
  }
};

TEST_P(PauseLeaveTest, NothingPressedWhileTheRewardsSceneComesStopsTheClockOrTheLeave) {
  test::press(h, "PauseButton");
  h.frames(1);
  test::press(h, "PauseRewardsButton");
  h.frames(1);
  interfere(GetParam());
  // Guards the premise of the test: if the scene had already changed, the action would not have
  // fallen into the gap between click and leave.
  ASSERT_TRUE(h.loaded(names::Game)) << "the click is still playing";
  EXPECT_EQ(timeScale(), 1.0f);
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Rewards); }, 1));
  EXPECT_EQ(timeScale(), 1.0f);
  h.frames(2);
  // Going back to the game shows that no stopped clock was carried across the two scene changes
  // and that the menu can be used again.
  test::press(h, "BackButton");
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Game); }, 2));
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(h.runUntil([&] { return h.app().locate("PlayButton").has_value(); }, 3)) << "the start menu answers";
}

INSTANTIATE_TEST_SUITE_P(WhileTheClickPlays, PauseLeaveTest,
                         ::testing::Values("back key", "run starting", "continue", "home", "play again"),
                         [](const auto& test) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter's name, so "play again" becomes "play_again". The parameter
                           // is const, hence the copy.
                           std::string name = test.param;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
