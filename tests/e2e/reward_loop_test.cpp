// The whole play loop end to end, from a fresh profile: the bot builds until the last life is
// gone, waits out the game-over screen, presses next, rubs the lottery ticket until it is
// uncovered and presses play again; twice, and the third run starts from that play again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/event_types.hpp"
#include "bot/play_bot.hpp"
#include "support/game_harness.hpp"

namespace {

namespace events = game::EventTypes;
using nlohmann::json;

TEST(RewardLoop, TwoWholeLoopsPayOutIntoTheProfileAndAThirdRunStartsFromPlayAgain) {
  test::GameHarness h({.seed = 11});
  h.frames(3);
  bot::attachBot(h.app());

  std::vector<json> before, after;  // the profile as each lottery opens and as it shows its ticket
  for (int loop = 1; loop <= 2; ++loop) {
    ASSERT_TRUE(h.runUntil([&] { return h.count(events::GAMEOVER_ANIMATION_FINISHED) == loop; }, 1500)) << loop;
    before.push_back(json::parse(h.profileText()));
    ASSERT_TRUE(h.runUntil([&] { return h.count(events::SHOW_LOTTERY) == loop; }, 10)) << loop;
    after.push_back(json::parse(h.profileText()));
    ASSERT_TRUE(h.runUntil([&] { return h.count(events::RELOAD_SCENE) == loop; }, 30)) << "rubbed and restarted";
  }
  const int droppedBefore = h.count(events::BRICK_DROPPED);
  ASSERT_TRUE(h.runUntil([&] { return h.count(events::BRICK_DROPPED) > droppedBefore; }, 60));

  // Each loop's screens in their order: the run ends, the zoom finishes, the game-over screen
  // calls its child, next opens the lottery, play again reloads.
  const std::vector<std::string> order = {events::GAME_OVER, events::GAMEOVER_ANIMATION_FINISHED,
                                          events::EnableGameOverCharacter, events::SHOW_LOTTERY, events::RELOAD_SCENE};
  std::vector<std::string> seen;
  for (const std::string& name : h.names())
    if (std::find(order.begin(), order.end(), name) != order.end()) seen.push_back(name);
  std::vector<std::string> expected;
  for (int loop = 0; loop < 2; ++loop) expected.insert(expected.end(), order.begin(), order.end());
  EXPECT_EQ(seen, expected);

  // The first run beat a best of 0, so its ticket won: a new brick or the extra life, saved
  // before the card was rubbed.
  const auto& b = before[0]["availableBricks"];
  const auto& a = after[0]["availableBricks"];
  const bool brick = a.size() == b.size() + 1, life = after[0]["haveExtraLive"] == true;
  EXPECT_TRUE(brick || life);
  if (brick) {
    EXPECT_EQ(std::count(b.begin(), b.end(), a.back()), 0) << "a brick not owned before";
    EXPECT_FALSE(a.back().get<std::string>().empty());
  }
  EXPECT_EQ(json::parse(h.profileText())["sessions"], 2);
  EXPECT_EQ(json::parse(h.profileText())["isFirstSessionLottery"], false) << "the rub ended the first hint";
}

}  // namespace
