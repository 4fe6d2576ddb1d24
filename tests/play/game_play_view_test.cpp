/*
 * Checks when the play interface, the pause button and the back key are available, and what
 * happens to an unconfirmed highscore when the view is destroyed. The fixture wires the view to
 * plain objects and to a listener that takes the place of the pause screen and counts its
 * requests. Run events go in through dispatch, key presses through the input feed. A stopped clock
 * is the sign that the game is paused, so tests put the time scale back to 1 before going on.
 */
#include "play/game_play_view.hpp"

#include <gtest/gtest.h>

#include "app/game_event.hpp"
#include "support/play_fixture.hpp"

using namespace play_test;

namespace {

// The member initialisers create the objects and the event after the base fixture has built the
// world and before the constructor body connects them to the view.
struct GamePlayTest : PlayFixture {
  engine::GameObject* ui = &world.createObject("GamePlayUI");
  engine::GameObject* baby = &world.createObject("Baby");
  engine::GameObject* pause = &world.createObject("Pause");
  std::shared_ptr<game::GameEvent> showPause = std::make_shared<game::GameEvent>("showPause");
  game::GamePlayView* view = nullptr;
  engine::GameObject* pauseScreen = nullptr;  ///< stands in for the pause screen: answers showPause
  int pauseRequests = 0;

  GamePlayTest() {
    {
      engine::World::BuildScope scope(world);
      pauseScreen = &world.createObject("PauseScreen");
      auto& listener = pauseScreen->addComponent<game::GameEventsListener>();
      listener.gameEvent = showPause;
      listener.response.push_back([this] { ++pauseRequests; });
    }
    auto& o = world.createObject("GamePlay");
    view = &o.addComponent<game::GamePlayView>();
    view->GamePlayUI = ui;
    view->babyModel = baby;
    view->pauseButten = pause;
    view->showPause = showPause;
    frames(1);
  }
  std::string state() const {
    return std::string(ui->activeSelf() ? "ui " : "") + (pause->activeSelf() ? "pause " : "") +
           (view->canEnablePauseMenu ? "back" : "");
  }
  // Presses and releases the back key and tells whether that stopped the clock. The time scale is
  // set back to 1 afterwards, so a call leaves play running and can be repeated.
  bool backOpensPause() {
    input.feed(engine::KeyDown{engine::Key::Escape});
    frames(1);
    input.feed(engine::KeyUp{engine::Key::Escape});
    const bool paused = world.clock().timeScale == 0;
    world.clock().timeScale = 1;
    frames(1);
    return paused;
  }
};

TEST_F(GamePlayTest, RunEventsShowAndHideTheInterface) {
  EXPECT_EQ(state(), "pause ");  // hidden before the first frame
  struct Step {
    const char* event;
    std::string expected;
  };
  for (const Step& s :
       {Step{game::EventTypes::START_GAME, "ui pause back"}, Step{game::EventTypes::GAME_OVER, "ui "},
        Step{game::EventTypes::GAMEOVER_ANIMATION_FINISHED, "pause "},
        Step{game::EventTypes::RELOAD_SCENE, "ui pause back"}, Step{game::EventTypes::Home, "pause "}}) {
    dispatch(s.event);
    EXPECT_EQ(state(), s.expected) << s.event;
  }
}

TEST_F(GamePlayTest, BackKeyPausesOnlyWhileARunMayBePaused) {
  dispatch(game::EventTypes::START_GAME);
  EXPECT_TRUE(backOpensPause());
  world.clock().timeScale = 0.0f;  // an intro card stopped the clock
  input.feed(engine::KeyDown{engine::Key::Escape});
  frames(1);
  // The clock was already stopped, so an unchanged 0 shows that the key press did not start it
  // again.
  EXPECT_EQ(world.clock().timeScale, 0.0f);
  world.clock().timeScale = 1;
  input.feed(engine::KeyUp{engine::Key::Escape});
  frames(1);
  dispatch(game::EventTypes::GAME_OVER);
  EXPECT_FALSE(backOpensPause());
  dispatch(game::EventTypes::RELOAD_SCENE);
  EXPECT_TRUE(backOpensPause());
}

TEST_F(GamePlayTest, WithoutAPauseScreenTheBackKeyLeavesPlayRunning) {
  dispatch(game::EventTypes::START_GAME);
  pauseScreen->setActive(false);  // nothing listens to the pause request
  // Switching the screen off must take its listener off the event, because the view goes by
  // whether anyone would answer the request.
  ASSERT_EQ(showPause->listenerCount(), 0u);
  input.feed(engine::KeyDown{engine::Key::Escape});
  frames(1);
  EXPECT_EQ(world.clock().timeScale, 1.0f);
  input.feed(engine::KeyUp{engine::Key::Escape});
  frames(1);
  pauseScreen->setActive(true);  // the pause screen is there again: the key pauses
  EXPECT_TRUE(backOpensPause());
  // The key was pressed twice, but the first press found no listener and must not be delivered
  // late.
  EXPECT_EQ(pauseRequests, 1);
}

TEST_F(GamePlayTest, TutorialRunHasNoPauseUntilItsLastStep) {
  user.isFirstSessionGamePlay = true;
  dispatch(game::EventTypes::START_GAME);
  EXPECT_FALSE(pause->activeSelf());
  EXPECT_FALSE(backOpensPause());
  // The flag is cleared before the event, so the view finds the tutorial over when it handles the
  // last step.
  user.isFirstSessionGamePlay = false;
  dispatch(game::EventTypes::TUTORIAL_SWIPE_DOWN_DONE);
  EXPECT_TRUE(pause->activeSelf());
  EXPECT_TRUE(backOpensPause());
}

TEST_F(GamePlayTest, UnconfirmedHighscoreIsDroppedWithTheScreen) {
  // The highscore of 30 has not been confirmed, so destroying the view must put the earlier 12
  // back into the user data.
  user.prevOldHighscore = 12;
  user.currentHighscore = 30;
  world.destroyNow(view->gameObject());
  EXPECT_EQ(user.currentHighscore, 12);
}

}  // namespace
