// The bot with a child's or a grown-up's hand: it plays runs to the end, worse the younger the
// hand, and a seed repeats its run.
#include <gtest/gtest.h>

#include "app/event_types.hpp"
#include "bot/play_bot.hpp"
#include "support/menu_steps.hpp"

namespace {

namespace events = game::EventTypes;

struct RunEnd {
  int bricks = 0;      ///< landed before the last life went
  double endedAt = 0;  ///< seconds of frame time
};

/// One first run of a fresh profile played by the bot with `skill`, to its game over.
RunEnd playFirstRun(const std::string& skill, uint64_t seed) {
  test::GameHarness h({.seed = seed});
  h.frames(3);
  test::press(h, "SkipButton");
  EXPECT_TRUE(h.runUntil([&] { return h.app().locate("PlayButton").has_value(); }, 3));
  h.seconds(1);
  test::press(h, "PlayButton");
  EXPECT_TRUE(h.runUntil([&] { return h.count(events::START_GAME) == 1; }, 5));
  bot::attachBot(h.app(), *bot::skillNamed(skill));
  EXPECT_TRUE(h.runUntil([&] { return h.count(events::GAME_OVER) == 1; }, 1200))
      << skill << " never lost its last life";
  RunEnd end;
  for (const auto& e : h.events()) {
    if (e.name == events::GAME_OVER) {
      end.endedAt = e.time;
      break;
    }
    if (e.name == events::BRICK_DROPPED) ++end.bricks;
  }
  return end;
}

TEST(SkillBot, AYoungerHandBuildsFewerBricksBeforeItsRunsEnd) {
  // Summed over a few seeds: one run of a good hand may still end early.
  const auto bricks = [](const std::string& skill) {
    int sum = 0;
    for (uint64_t seed : {5u, 6u, 7u}) sum += playFirstRun(skill, seed).bricks;
    return sum;
  };
  const int four = bricks("four"), grownUp = bricks("grown-up"), exact = bricks("exact");
  EXPECT_GT(four, 0) << "the four-year-old's hand landed no brick";
  EXPECT_LT(four, grownUp);
  EXPECT_LT(grownUp, exact);
}

TEST(SkillBot, ASeedRepeatsAChildsRunAndAnotherSeedPlaysAnother) {
  const RunEnd first = playFirstRun("six", 11);
  const RunEnd again = playFirstRun("six", 11);
  EXPECT_EQ(first.bricks, again.bricks);
  EXPECT_EQ(first.endedAt, again.endedAt);
  const RunEnd other = playFirstRun("six", 12);
  EXPECT_NE(first.endedAt, other.endedAt);
}

}  // namespace
