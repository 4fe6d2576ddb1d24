// Game-design queries on small tables written here, and the shipped tables loading clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "data/brick_kind.hpp"
#include "data/config_service.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/resources.hpp"

using namespace game;

namespace {

// Loads the given tables into a fresh service; a table that is not named stays unloaded. A refused
// table is reported by name but does not stop the test, so later failures in the same test may
// only follow from it.
ConfigService withTables(std::initializer_list<std::pair<const char*, const char*>> tables) {
  ConfigService config;
  for (const auto& [name, text] : tables) EXPECT_TRUE(config.LoadTable(name, std::string(text))) << name;
  return config;
}

// The kinds brick templates would give: `tutorial` ids are of the tutorial's kind, the rest plain.
BrickKinds withTutorialBricks(std::initializer_list<const char*> tutorial,
                              std::initializer_list<const char*> plain = {}) {
  BrickKinds kinds;
  BrickKind tutorialKind;
  tutorialKind.tutorial = true;
  for (const char* id : tutorial) kinds.Add(id, tutorialKind, "");
  for (const char* id : plain) kinds.Add(id, BrickKind{}, "");
  return kinds;
}

// A profile with these bricks and isFirstSessionLottery off, so that RandomBrick goes to the
// weighted draw instead of the tutorial rows. The tutorial tests switch the flag on again
// themselves.
UserState owning(std::vector<std::string> bricks) {
  UserState user;
  user.availableBricks = std::move(bricks);
  user.isFirstSessionLottery = false;
  return user;
}

}  // namespace

TEST(ConfigService, DrawPicksTheFirstBrickWhoseRunningSumReachesR) {
  struct Case {
    const char* bricks;
    std::vector<std::string> owned;
    int level;
    std::vector<std::pair<int, std::string>> draws;  // r -> brick
  };
  const Case cases[] = {
      // Weight 0 first: r = 0 still picks it; r = 1..9 the second.
      {R"([{"id":"A","probability":0,"unlock_level":1,"reward_at":0},
           {"id":"B","probability":10,"unlock_level":1,"reward_at":0}])",
       {"A", "B"},
       1,
       {{0, "A"}, {1, "B"}, {9, "B"}}},
      // Weights 2, 3, 5: the first wins r = 0..2, the middle 3..5, the last 6..9 (one short).
      {R"([{"id":"A","probability":2,"unlock_level":1,"reward_at":0},
           {"id":"B","probability":3,"unlock_level":1,"reward_at":0},
           {"id":"C","probability":5,"unlock_level":1,"reward_at":0}])",
       {"A", "B", "C"},
       1,
       {{0, "A"}, {2, "A"}, {3, "B"}, {5, "B"}, {6, "C"}, {9, "C"}}},
      // Not owned, locked above the level, or never dispensed (-1): not eligible.
      {R"([{"id":"T","unlock_level":-1,"reward_at":0},
           {"id":"A","probability":4,"unlock_level":1,"reward_at":0},
           {"id":"H","probability":4,"unlock_level":3,"reward_at":0},
           {"id":"N","probability":4,"unlock_level":1,"reward_at":0}])",
       {"T", "A", "H"},
       2,
       {{0, "A"}, {3, "A"}}},
      // Every eligible weight 0: the total is 0, r is 0 and the first eligible one comes.
      {R"([{"id":"A","probability":0,"unlock_level":1,"reward_at":0},
           {"id":"B","probability":0,"unlock_level":1,"reward_at":0}])",
       {"B", "A"},
       1,
       {{0, "A"}}},
      // Nothing eligible: no brick.
      {R"([{"id":"H","probability":4,"unlock_level":3,"reward_at":0}])", {"H"}, 1, {{0, ""}}},
  };
  for (const Case& c : cases) {
    const ConfigService config = withTables({{"bricks", c.bricks}});
    for (const auto& [r, expected] : c.draws)
      EXPECT_EQ(config.BrickForDraw(c.level, owning(c.owned), r), expected) << c.bricks << " r=" << r;
  }
}

TEST(ConfigService, RandomBrickWithoutAnyBrickLogsOnceAndGivesEmpty) {
  // H is owned but unlocks at level 3, and the draws below are made at level 1, so nothing is
  // eligible.
  ConfigService config = withTables({{"bricks", R"([{"id":"H","probability":4,"unlock_level":3,"reward_at":0}])"}});
  engine::LogCapture log;
  EXPECT_EQ(config.RandomBrick(1, owning({"H"})), "");
  EXPECT_EQ(config.RandomBrick(1, owning({"H"})), "");
  // Two failed draws on the same service leave one error, so a dispenser that keeps asking does
  // not flood the log.
  EXPECT_EQ(log.countLevel(engine::LogLevel::Error), 1);
}

TEST(ConfigService, TutorialBricksComeFirstInOrderThenNormalDraws) {
  ConfigService config = withTables(
      {{"bricks", R"([{"id":"brick_red","probability":1,"unlock_level":1,"reward_at":0}])"},
       {"tutorial", R"([{"id":"brick_tutorial"},{"id":"brick_green"}])"}});
  UserState user = owning({"brick_red"});
  user.isFirstSessionLottery = true;
  EXPECT_EQ(config.RandomBrick(1, user), "brick_tutorial");
  EXPECT_EQ(config.RandomBrick(1, user), "brick_green");
  EXPECT_EQ(config.RandomBrick(1, user), "brick_red");  // used up
  EXPECT_EQ(config.GetTutorialBrick(), "");
  config.ResetTutorial(user);
  EXPECT_TRUE(user.isFirstSessionGamePlay);
  EXPECT_EQ(config.tutorialBrickId, 0);
  EXPECT_EQ(config.GetTutorialBrick(), "brick_tutorial");
}

TEST(ConfigService, AfterThePlayTutorialATutorialEntryIsSkippedOnce) {
  ConfigService config = withTables({{"tutorial", R"([{"id":"brick_tutorial"},{"id":"brick_tutorial2"},{"id":"x"}])"}});
  const BrickKinds kinds = withTutorialBricks({"brick_tutorial", "brick_tutorial2"}, {"x"});
  config.brickKinds = &kinds;
  UserState user = owning({});
  user.isFirstSessionLottery = true;
  user.isFirstSessionGamePlay = false;
  EXPECT_EQ(config.RandomBrick(1, user), "brick_tutorial2");  // the second is not tested again
  EXPECT_EQ(config.RandomBrick(1, user), "x");
}

// The templates' kind decides, not the words of an id: a tutorial brick named otherwise is
// skipped, and a plain brick whose name has the word is not.
TEST(ConfigService, TheTutorialBrickIsKnownByItsKind) {
  ConfigService config = withTables(
      {{"tutorial", R"([{"id":"first_steps"},{"id":"tutorial_red"},{"id":"x"}])"},
       {"bricks", R"([{"id":"first_steps","probability":0,"unlock_level":-1,"reward_at":1},
                                                    {"id":"R1","probability":1,"unlock_level":1,"reward_at":1}])"}});
  const BrickKinds kinds = withTutorialBricks({"first_steps"}, {"tutorial_red", "x", "R1"});
  config.brickKinds = &kinds;
  UserState user = owning({});
  user.isFirstSessionLottery = true;
  user.isFirstSessionGamePlay = false;
  EXPECT_EQ(config.RandomBrick(1, user), "tutorial_red");
  EXPECT_EQ(config.RandomBrick(1, user), "x");
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(config.GetNewRewardBrick({}), "R1") << "never the tutorial's brick";
}

TEST(ConfigService, RewardsComeFromTheLowestLevelWithUnownedBricks) {
  ConfigService config = withTables({{"bricks", R"([{"id":"S","probability":1,"unlock_level":1,"reward_at":0},
      {"id":"R1","probability":1,"unlock_level":1,"reward_at":1},
      {"id":"R2","probability":1,"unlock_level":1,"reward_at":2},
      {"id":"N","unlock_level":-1,"reward_at":-3}])"}});
  // Level 0 takes the rows with reward_at at or below 0, which includes N with its -3. Level 2
  // with nothing owned takes all four.
  EXPECT_EQ(config.GetBrickRewards(0, nullptr), (std::vector<std::string>{"S", "N"}));
  const std::vector<std::string> none;
  EXPECT_EQ(config.GetBrickRewards(2, &none).size(), 4u);
  // Level 0 is fully owned, so the search moves up to level 1 and finds R1. R2 at level 2 is not
  // offered until R1 is owned as well.
  EXPECT_EQ(config.GetNewRewardBrick({"S", "N"}), "R1");
  EXPECT_EQ(config.maxRewardLevel, 2);
  EXPECT_EQ(config.GetNewRewardBrick({"S", "N", "R1"}), "R2");
  // An empty string tells the caller that every reward is already owned.
  EXPECT_EQ(config.GetNewRewardBrick({"S", "N", "R1", "R2"}), "");
}

// A profile that does not list the tutorial's brick (made by hand, or an old one) never wins it:
// served as the next run's first brick it would hang waiting for tutorial steps.
TEST(ConfigService, ATutorialBrickIsNeverAPrize) {
  ConfigService config = withTables(
      {{"bricks", R"([{"id":"brick_tutorial","probability":0,"unlock_level":-1,"reward_at":0},
      {"id":"S","probability":1,"unlock_level":1,"reward_at":0},
      {"id":"R1","probability":1,"unlock_level":1,"reward_at":1}])"}});
  const BrickKinds kinds = withTutorialBricks({"brick_tutorial"}, {"S", "R1"});
  config.brickKinds = &kinds;
  EXPECT_EQ(config.GetBrickRewards(0, nullptr), (std::vector<std::string>{"brick_tutorial", "S"}))
      << "a new profile owns it";
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(config.GetNewRewardBrick({"S"}), "R1");
  EXPECT_EQ(config.GetNewRewardBrick({"S", "R1"}), "") << "nothing left to win";
}

// A damaged table with a reward level at the 32-bit maximum: the query walks the rows, it does
// not count up to that level (billions of steps, then an overflow that never ends the loop).
TEST(ConfigService, AHugeRewardLevelIsAnsweredFromTheRows) {
  ConfigService config = withTables({{"bricks", R"([{"id":"S","probability":1,"unlock_level":1,"reward_at":0},
      {"id":"R2","probability":1,"unlock_level":1,"reward_at":2},
      {"id":"Far","probability":1,"unlock_level":1,"reward_at":2147483647}])"}});
  EXPECT_EQ(config.GetNewRewardBrick({"S"}), "R2");
  // The highest level is kept as the table gives it, without a clamp, so code that uses
  // maxRewardLevel must not loop up to it or add to it. Far is still found once R2 is owned, by
  // going from level 2 straight to its row.
  EXPECT_EQ(config.maxRewardLevel, 2147483647);
  EXPECT_EQ(config.GetNewRewardBrick({"S", "R2"}), "Far");
  EXPECT_EQ(config.GetNewRewardBrick({"S", "R2", "Far"}), "");
}

TEST(ConfigService, LevelTablesTakeTheLastRowAtOrBelowTheLevel) {
  const ConfigService config = withTables(
      {{"milestones", R"([{"target_milestone":1,"distance":8},{"target_milestone":3,"distance":12}])"},
       {"herolevel", R"([{"level":1,"needed_bricks":5},{"level":2,"needed_bricks":7}])"}});
  const std::tuple<int, int, int> cases[] = {// level, milestone distance, hero-meter size
                                             {0, 0, 1},
                                             {1, 8, 5},
                                             {2, 8, 7},
                                             {3, 12, 7},
                                             {9, 12, 7}};
  for (const auto& [level, distance, full] : cases) {
    EXPECT_EQ(config.MilestoneDistance(level), distance) << level;
    EXPECT_EQ(config.HeroMeterFull(level), full) << level;
  }
}

TEST(ConfigService, IdLookupsAreExactAndDefaultToZero) {
  // The id "lives" is listed twice on purpose: the lookup must return the first value, 3, and not
  // the later 9.
  const ConfigService config = withTables({{"global", R"([{"id":"lives","value":3},{"id":"lives","value":9}])"},
                                           {"sessions", R"([{"id":"brick_heavy","needed_sessions":2}])"}});
  EXPECT_EQ(config.GlobalSetting("lives"), 3);
  EXPECT_EQ(config.GlobalSetting("Lives"), 0);
  EXPECT_EQ(config.GlobalSetting("freeze_area"), 0);
  EXPECT_EQ(config.SessionsNeeded("brick_heavy"), 2);
  EXPECT_EQ(config.SessionsNeeded("brick_red"), 0);
}

TEST(ConfigService, MissingOrMalformedTablesAreEmptyWithAnError) {
  for (const std::optional<std::string>& text : {std::optional<std::string>{}, std::optional<std::string>{"[{"},
                                                 std::optional<std::string>{R"({"id":"lives","value":3})"}}) {
    ConfigService config;
    ASSERT_TRUE(config.LoadTable("global", std::string(R"([{"id":"lives","value":3}])")));
    engine::LogCapture log;
    EXPECT_FALSE(config.LoadTable("global", text));
    EXPECT_TRUE(log.contains("using an empty table"));
    EXPECT_EQ(config.GlobalSetting("freeze_area"), 0);
    EXPECT_EQ(config.GlobalSetting("lives"), 1);  // a run always has a life to lose
    EXPECT_EQ(config.HeroMeterFull(1), 1);
  }
}

// Damaged values that would leave a run without an end, or overflow the sums made of them, are
// brought into range on load, each with an error naming the table and row.
TEST(ConfigService, ValuesThatWouldNeverEndARunAreClampedOnLoad) {
  // Each case loads one damaged table and reads the value back through the public query named by
  // read, so it checks what the game would get, not how the row is stored.
  struct Case {
    const char* table;
    const char* text;
    std::function<int(const ConfigService&)> read;
    int expected;
  };
  const auto lives = [](const ConfigService& c) { return c.GlobalSetting("lives"); };
  const auto distance = [](const ConfigService& c) { return c.MilestoneDistance(1); };
  // Lives get a floor of 1, also when the row is absent. Distances are held between 1 and 100000,
  // so 0 becomes 1 and 2147483647 becomes 100000. A hero meter of 0 becomes 1, and a weight of -7
  // becomes 0, which keeps it from lowering the running sum.
  const Case cases[] = {
      {"global", R"([{"id":"lives","value":0},{"id":"freeze_area","value":3}])", lives, 1},
      {"global", R"([{"id":"lives","value":-2147483648}])", lives, 1},
      {"global", R"([{"id":"freeze_area","value":3}])", lives, 1},
      {"milestones", R"([{"target_milestone":1,"distance":0}])", distance, 1},
      {"milestones", R"([{"target_milestone":1,"distance":-2147483648}])", distance, 1},
      {"milestones", R"([{"target_milestone":1,"distance":2147483647}])", distance, 100000},
      {"herolevel", R"([{"level":1,"needed_bricks":0}])", [](const ConfigService& c) { return c.HeroMeterFull(1); }, 1},
      {"bricks", R"([{"id":"A","probability":-7,"unlock_level":1,"reward_at":0}])",
       [](const ConfigService& c) { return int(c.EligibleWeight(1, owning({"A"}))); }, 0},
  };
  for (const Case& c : cases) {
    ConfigService config;
    engine::LogCapture log;
    // A value out of range is repaired and the load still succeeds, unlike malformed text, for
    // which LoadTable returns false.
    EXPECT_TRUE(config.LoadTable(c.table, std::string(c.text))) << c.text;
    EXPECT_EQ(c.read(config), c.expected) << c.text;
    // Counted after the read as well, so the query must not report the same value a second time.
    EXPECT_EQ(log.countLevel(engine::LogLevel::Error), 1) << c.text;
    EXPECT_TRUE(log.contains(std::string("config/") + c.table)) << c.text;
  }
}

TEST(ConfigService, BricksWithoutATemplateAreLeftOutOfTheDraw) {
  ConfigService config = withTables({{"bricks", R"([{"id":"ghost","probability":50,"unlock_level":1,"reward_at":0},
      {"id":"brick_red","probability":1,"unlock_level":1,"reward_at":0},
      {"id":"phantom","probability":5,"unlock_level":1,"reward_at":1}])"},
                                     {"tutorial", R"([{"id":"ghost"},{"id":"brick_red"}])"}});
  engine::LogCapture log;
  config.LeaveOutBricksWithout([](const std::string& id) { return id == "brick_red"; });
  // Three messages for two ids: ghost is reported for its bricks row and again for its tutorial
  // row, phantom for its bricks row.
  EXPECT_EQ(log.count("no brick template"), 3);
  const UserState user = owning({"ghost", "brick_red"});
  // The player owns ghost, but its weight of 50 no longer counts: the total is 1 instead of 51.
  // The tutorial now begins with brick_red, its former second row.
  EXPECT_EQ(config.EligibleWeight(1, user), 1);
  EXPECT_EQ(config.BrickForDraw(1, user, 0), "brick_red");
  EXPECT_EQ(config.GetTutorialBrick(), "brick_red");
  // phantom was the only brick with a reward level above 0, so with it gone there is nothing left
  // to win.
  EXPECT_EQ(config.GetNewRewardBrick({"brick_red"}), "");
  // Only unknown ids: nothing to draw, so the dispenser serves its fallback brick.
  config.LeaveOutBricksWithout([](const std::string&) { return false; });
  EXPECT_EQ(config.RandomBrick(1, user), "");
}

TEST(ConfigService, BadRowsAreSkippedWithTheirRowNumber) {
  ConfigService config;
  engine::LogCapture log;
  EXPECT_TRUE(config.LoadTable("bricks", std::string(R"([{"id":"A","probability":"3","unlock_level":1,"reward_at":0},
      {"id":"B","probability":3,"unlock_level":1,"reward_at":0}, 5,
      {"id":"T","unlock_level":-1,"reward_at":0}])")));
  // Two of the four rows survive. The first is dropped because its probability is a string, the
  // third because it is a bare number. T is kept without a probability, as a brick with unlock
  // level -1 is never dispensed.
  ASSERT_EQ(config.bricks.size(), 2u);
  EXPECT_EQ(config.bricks[0].id, "B");
  EXPECT_EQ(config.bricks[1].id, "T");
  EXPECT_TRUE(log.contains("config/bricks row 1: 'probability' must be a 32-bit integer"));
  // Row numbers start at 1 and count the rows of the file, skipped ones included, so they match
  // what an editor of the table sees.
  EXPECT_TRUE(log.contains("config/bricks row 3: must be an object"));
}

TEST(ConfigService, ShippedTablesLoadWithoutErrors) {
  // Capture has to begin before Load, because the errors of interest are logged while the tables
  // are read.
  engine::LogCapture log;
  ConfigService config;
  config.Load(engine::Resources(BT_ASSETS_DIR));
  EXPECT_EQ(log.countLevel(engine::LogLevel::Error), 0);
  EXPECT_EQ(config.GlobalSetting("lives"), 3);
  EXPECT_GT(config.GlobalSetting("freeze_area"), 0);
  EXPECT_EQ(config.GetTutorialBrick(), "brick_tutorial");
  // A new player's bricks can be dispensed at the first level.
  UserState user = owning(config.GetBrickRewards(0, nullptr));
  EXPECT_GT(config.EligibleWeight(1, user), 0);
  // The shipped rewards must hold at least one brick beyond the starting set, or a new player
  // could win nothing.
  EXPECT_NE(config.GetNewRewardBrick(user.availableBricks), "");
}

// Whatever bricks the shipped table holds, a new player owns the brick the tutorial hands out
// first, and the lottery gives every other one in the end: none is out of a child's reach.
TEST(ConfigService, ShippedBricksAreOwnedFromTheStartOrWonInTheEnd) {
  ConfigService config;
  config.Load(engine::Resources(BT_ASSETS_DIR));
  const std::vector<std::string> table = config.GetBrickRewards(std::numeric_limits<int32_t>::max(), nullptr);
  std::vector<std::string> owned = config.GetBrickRewards(0, nullptr);
  const std::string first = config.GetTutorialBrick();
  EXPECT_NE(std::find(owned.begin(), owned.end(), first), owned.end()) << first << " is not a new player's";
  for (std::string won; owned.size() <= table.size() && !(won = config.GetNewRewardBrick(owned)).empty();)
    owned.push_back(won);
  EXPECT_EQ(std::set<std::string>(owned.begin(), owned.end()), std::set<std::string>(table.begin(), table.end()));
  EXPECT_EQ(owned.size(), table.size()) << "a brick won twice";
}
