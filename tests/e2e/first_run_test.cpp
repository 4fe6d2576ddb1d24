// A new player's first three runs, played by the bot from a fresh profile: the tutorial's
// three drags in the order it asks, the flag cleared and saved, play going on to the end of the
// run, and the two tip cards at the starts of the second and third runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/event_types.hpp"
#include "bot/play_bot.hpp"
#include "data/game_model.hpp"
#include "data/singleton.hpp"
#include "support/menu_steps.hpp"

namespace {

namespace events = game::EventTypes;

TEST(FirstRuns, TheBotFollowsTheTutorialThenMeetsBothTipsInTheNextRuns) {
  test::GameHarness h({.seed = 11});
  test::skipToMenu(h);
  bot::attachBot(h.app());  // it presses Play itself

  ASSERT_TRUE(h.runUntil([&] { return h.count(events::TUTORIAL_SWIPE_DOWN_DONE) == 1; }, 60));
  EXPECT_EQ(test::tutorialEvents(h), test::kWholeTutorial);
  EXPECT_EQ(nlohmann::json::parse(h.profileText())["isFirstSessionGamePlay"], false);

  // Play goes on after the tutorial, to the end of the run.
  ASSERT_TRUE(h.runUntil([&] { return h.count(events::GAME_OVER) == 1; }, 1500));
  EXPECT_GT(h.count(events::BRICK_DROPPED), 3);

  // The second run opens with "build wider", the third with "build slower"; the bot closes them.
  for (const char* card : {"BuildWider", "BuildSlower"}) {
    bool seen = false;
    ASSERT_TRUE(h.runUntil([&] { return seen = seen || h.world().find(card) != nullptr; }, 1500)) << card;
    ASSERT_TRUE(h.runUntil([&] { return h.world().find(card) == nullptr; }, 5)) << card << " stays open";
    EXPECT_EQ(h.world().clock().timeScale, 1.0f);
    if (std::string(card) == "BuildWider") {
      // The second run ends as a fallen brick on the last heart ends it (a whole run played by
      // the bot is long under the sanitizers, and the first run has shown it already).
      h.frames(30);
      game::Singleton::Of(h.world()).Get<game::GameModel>().currentLives = 1;
      h.dispatch(events::DEDUCT_LIFE);
      ASSERT_EQ(h.count(events::GAME_OVER), 2);
    }
  }
  const auto profile = nlohmann::json::parse(h.profileText());
  EXPECT_EQ(profile["sessions"], 2);
  EXPECT_EQ(profile["isFirstTip"], false);
  EXPECT_EQ(profile["isSecondip"], false);
  EXPECT_EQ(h.count(events::TUTORIAL_SWIPE_LEFT), 1) << "the tutorial is not taught again";
}

}  // namespace
