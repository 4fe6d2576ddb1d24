// A whole run end to end: launch, skip the logos, press Play, and let the bot build until the
// last life is gone and the camera's game-over zoom has finished.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <nlohmann/json.hpp>

#include "app/event_types.hpp"
#include "app/scene_names.hpp"
#include "bot/play_bot.hpp"
#include "data/calm_mode.hpp"
#include "data/device_settings.hpp"
#include "data/game_model.hpp"
#include "data/singleton.hpp"
#include "data/user_state.hpp"
#include "opponents/villain_view.hpp"
#include "play/game_camera_view.hpp"
#include "support/menu_steps.hpp"

namespace {

namespace events = game::EventTypes;

using test::press;

/// Launches, skips the logos, presses Play and hands the run to the bot.
void startBotRun(test::GameHarness& h, bot::Input input = bot::Input::Drag) {
  // Taps and the switch steer on a device that plays without dragging, as --bot-input sets it.
  if (input != bot::Input::Drag) game::DeviceSettings::Of(h.world()).setPlayWithoutDragging(true);
  h.frames(3);
  press(h, "SkipButton");
  ASSERT_TRUE(h.runUntil([&] { return h.app().locate("PlayButton").has_value(); }, 3));
  h.seconds(1);  // the menu's buttons pop in
  press(h, "PlayButton");
  ASSERT_TRUE(h.runUntil([&] { return h.count(events::START_GAME) == 1; }, 5));
  bot::attachBot(h.app(), {}, input);
}

// Lively and in calm mode, whose slower game-over zoom still ends the run.
class BotRunTo : public ::testing::TestWithParam<bool> {};

TEST_P(BotRunTo, PlaysARunToTheEndOfTheGameOverZoom) {
  test::GameHarness h({.seed = 7, .calm = GetParam()});
  ASSERT_NO_FATAL_FAILURE(startBotRun(h));
  ASSERT_TRUE(h.runUntil([&] { return h.count(events::GAMEOVER_ANIMATION_FINISHED) == 1; }, 1500));

  // Every landing reports its height first, then the dropped brick.
  const auto& ev = h.events();
  int landings = 0, best = 0;
  double gameOverAt = -1, finishedAt = -1;
  bool scoreSinceLanding = false;
  std::vector<int> highscores;
  for (const auto& e : ev) {
    if (e.name == events::UPDATE_SCORE && gameOverAt < 0) {
      scoreSinceLanding = true;
      best = std::max(best, e.integer);
    }
    if (e.name == events::BRICK_DROPPED) {
      EXPECT_TRUE(scoreSinceLanding) << "a landing without its height";
      scoreSinceLanding = false;
      ++landings;
    }
    if (e.name == events::NEW_HIGHSCORE) highscores.push_back(e.integer);
    if (e.name == events::GAME_OVER) gameOverAt = e.time;
    if (e.name == events::GAMEOVER_ANIMATION_FINISHED) finishedAt = e.time;
  }
  EXPECT_GT(landings, 3);
  EXPECT_EQ(h.count(events::GAME_OVER), 1);
  const float zoom = game::GameCameraView::GAME_OVER_ZOOM_SECONDS * game::CalmMode::Of(h.world()).zoomSeconds;
  EXPECT_NEAR(finishedAt - gameOverAt, game::GameCameraView::GAME_OVER_PAUSE_SECONDS + zoom, 0.5);

  // The run ends reporting 0, which changes no score.
  bool zeroAfterGameOver = false;
  for (const auto& e : ev)
    if (e.name == events::UPDATE_SCORE && e.time >= gameOverAt && e.integer == 0) zeroAfterGameOver = true;
  EXPECT_TRUE(zeroAfterGameOver);

  // Each new highscore beats the one before; the last is the run's best height.
  ASSERT_FALSE(highscores.empty());
  for (size_t i = 1; i < highscores.size(); ++i) EXPECT_GT(highscores[i], highscores[i - 1]);
  EXPECT_EQ(highscores.back(), best);

  const auto profile = nlohmann::json::parse(h.profileText());
  EXPECT_EQ(profile["sessions"], 1);
  EXPECT_EQ(profile["currentHighscore"], best);
}

INSTANTIATE_TEST_SUITE_P(BotRun, BotRunTo, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Calm" : "Lively"; });

TEST(BotRun, ALaterRunGrowsOnlyWithItsOwnBricksAfterAnEarlyStinkyBrick) {
  constexpr int kTallRun = 40;        // world units: well above the opponent view's 22
  constexpr int kMostPerLanding = 3;  // world units one landed brick can add to the tower
  test::GameHarness h({.seed = 7});
  ASSERT_NO_FATAL_FAILURE(startBotRun(h));
  auto& model = game::Singleton::Of(h.world()).Get<game::GameModel>();
  ASSERT_TRUE(h.runUntil([&] { return model.currentHight >= kTallRun; }, 600));
  h.dispatch(events::GAME_OVER);  // the tall run ends here
  ASSERT_TRUE(h.runUntil([&] { return h.count(events::GAMEOVER_ANIMATION_FINISHED) == 1; }, 10));
  // The next run's first brick is a stinky one, served the way a lottery prize is (set once
  // the lottery has paid out, so that its own prize does not take the place).
  ASSERT_TRUE(h.runUntil([&] { return h.count(events::SHOW_LOTTERY) == 1; }, 10));
  game::Singleton::Of(h.world()).Get<game::UserState>().winningBrickId = "brick_stinky";
  ASSERT_TRUE(h.runUntil([&] { return h.count(events::RELOAD_SCENE) == 1; }, 30));
  const size_t secondRun = h.events().size();
  ASSERT_TRUE(h.runUntil([&] { return h.count(events::TriggerVillain) >= 1; }, 30));
  h.seconds(20);

  int landings = 0, top = 0;
  for (size_t i = secondRun; i < h.events().size(); ++i) {
    const auto& e = h.events()[i];
    if (e.name == events::GAME_OVER) break;
    if (e.name == events::BRICK_DROPPED) ++landings;
    if (e.name != events::UPDATE_SCORE) continue;
    EXPECT_LE(e.integer, top + kMostPerLanding) << "a jump at landing " << landings;
    EXPECT_LE(e.integer, (landings + 1) * kMostPerLanding) << "taller than " << landings + 1 << " bricks";
    top = std::max(top, e.integer);
  }
  EXPECT_GT(landings, 5);
}

/// A player past the first-time hints who has won the stinky brick: villains come. Like every
/// profile made by the game, it owns the tutorial's brick from the start.
std::string profileWithStinkyBricks() {
  std::string pattern = (std::filesystem::temp_directory_path() / "bt-villain-XXXXXX").string();
  const std::string dir = mkdtemp(pattern.data());
  std::ofstream(dir + "/user.json")
      << R"({"currentHighscore":0,"prevOldHighscore":0,"language":"en",)"
         R"("unlockedIntroIds":["HEAVY","ICE","STICKY","STINKY"],)"
         R"("availableBricks":["brick_tutorial","brick_red","brick_blue","brick_yellow","brick_green","brick_orange","brick_stinky"],)"
         R"("soundIsOn":true,"isFirstSessionGamePlay":false,"isFirstSessionLottery":false,"isFirstSessionRhino":false,)"
         R"("isTutorialRhinoButton":false,"isTutorialVillain":false,"isFirstTip":false,"isSecondip":false,)"
         R"("haveExtraLive":false,"sessions":3,"gameStarts":3,"winningBrickId":""})";
  return dir;
}

// By dragging and by the single switch alone, whose scan comes to the hero button in its turn.
class BotMeetsAVillain : public ::testing::TestWithParam<bot::Input> {};

TEST_P(BotMeetsAVillain, CallsTheBabyAndDefeatsIt) {
  const std::string dir = profileWithStinkyBricks();
  {
    test::GameHarness h({.seed = 7, .dataDir = dir});
    ASSERT_NO_FATAL_FAILURE(startBotRun(h, GetParam()));
    bool switchMarkOnHero = false;  // the switch's turn shown on the hero button
    ASSERT_TRUE(h.runUntil(
        [&] {
          const engine::GameObject* mark = h.world().find("HeroSwitchMark");
          switchMarkOnHero = switchMarkOnHero || (mark && mark->activeInHierarchy());
          return h.count(events::BabyGameStarted) >= 1 || h.count(events::GAME_OVER) >= 1;
        },
        900));
    EXPECT_EQ(switchMarkOnHero, GetParam() == bot::Input::Switch);
    // The back key held for a second in the fight pauses once (held, it does not toggle back);
    // the next press resumes, and the fight goes on.
    h.app().feed(engine::KeyDown{engine::Key::Escape});
    h.seconds(1);
    h.app().feed(engine::KeyUp{engine::Key::Escape});
    h.frames(2);
    EXPECT_EQ(h.world().clock().timeScale, 0.0f) << "paused";
    h.app().feed(engine::KeyDown{engine::Key::Escape});
    h.app().feed(engine::KeyUp{engine::Key::Escape});
    h.frames(2);
    EXPECT_EQ(h.world().clock().timeScale, 1.0f) << "resumed";
    ASSERT_TRUE(
        h.runUntil([&] { return h.count(events::RESET_CAM_POS) >= 1 || h.count(events::GAME_OVER) >= 1; }, 900));
    ASSERT_GE(h.count(events::BabyGameended), 1) << "no villain was beaten before the run ended";

    // One fight in order: the villain comes, the baby is called, the fourth hit beats it and the
    // camera goes back after the baby's cheer; nobody escaped in between.
    std::vector<std::string> fight;
    for (const auto& e : h.events())
      for (const char* step : {events::TriggerVillain, events::BabyGameStarted, events::BabyGameended,
                               events::BabyGamePaused, events::RESET_CAM_POS})
        if (e.name == step) fight.push_back(e.name);
    const auto ended = std::find(fight.begin(), fight.end(), events::BabyGameended);
    ASSERT_NE(ended, fight.end());
    const auto started = std::find(std::make_reverse_iterator(ended), fight.rend(), events::BabyGameStarted);
    ASSERT_NE(started, fight.rend()) << "beaten without the baby";
    const auto called = std::find(started, fight.rend(), events::TriggerVillain);
    EXPECT_NE(called, fight.rend()) << "no villain came before the baby";
    EXPECT_EQ(std::find(std::make_reverse_iterator(ended), started, events::BabyGamePaused), started)
        << "the villain escaped during the fight";
    EXPECT_EQ(fight.back(), events::RESET_CAM_POS);
  }
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(BotRun, BotMeetsAVillain, ::testing::Values(bot::Input::Drag, bot::Input::Switch),
                         [](const auto& test) { return test.param == bot::Input::Drag ? "Dragging" : "Switch"; });

TEST(BotRun, BeatsBothVillainsNotOnlyTheOneItMetFirst) {
  // The two villains take turns at random; a fight against the second one must end too.
  const std::string dir = profileWithStinkyBricks();
  {
    test::GameHarness h({.seed = 7, .dataDir = dir});
    ASSERT_NO_FATAL_FAILURE(startBotRun(h));
    std::set<std::string> beaten;
    int defeats = 0;
    const auto watch = [&] {
      if (h.count(events::BabyGameended) > defeats) {  // the beaten one is flying off now
        defeats = h.count(events::BabyGameended);
        for (const game::VillainView* v : h.world().findAll<game::VillainView>())
          if (v->_isLosing) beaten.insert(v->gameObject().name());
      }
      return beaten.size() == 2;
    };
    ASSERT_TRUE(h.runUntil(watch, 3600)) << "beaten: " << (beaten.empty() ? "none" : *beaten.begin()) << "; baby games "
                                         << h.count(events::BabyGameStarted) << ", won " << defeats;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
