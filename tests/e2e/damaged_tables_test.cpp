// Damaged game-design tables must still give runs that end: "lives" 0, milestones 0 units
// apart and a brick table of ids no template makes. The shipped assets are linked into a
// temporary folder whose config/ holds these tables instead, and a run is played on them with
// nobody steering, so bricks land where they fall and sooner or later one misses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "app/event_types.hpp"
#include "engine/core/log.hpp"
#include "support/game_harness.hpp"

namespace {

namespace fs = std::filesystem;
namespace events = game::EventTypes;

class DamagedAssets {
 public:
  explicit DamagedAssets(const std::map<std::string, std::string>& tables)
      : root_(fs::temp_directory_path() / ("bt-damaged-" + std::to_string(std::random_device{}()))) {
    const fs::path shipped = fs::canonical(BT_ASSETS_DIR);
    fs::create_directories(root_ / "config");
    for (const auto& entry : fs::directory_iterator(shipped))
      if (entry.path().filename() != "config")
        fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(shipped / "config"))
      if (!tables.count(entry.path().filename().string()))
        fs::create_symlink(entry.path(), root_ / "config" / entry.path().filename());
    for (const auto& [file, text] : tables) std::ofstream(root_ / "config" / file) << text;
  }
  ~DamagedAssets() { fs::remove_all(root_); }
  std::string root() const { return root_.string(); }

 private:
  fs::path root_;
};

TEST(DamagedTables, ARunStillEndsWithNoLivesNoMilestoneSpacingAndOnlyUnknownBricks) {
  const DamagedAssets assets({
      {"global.json", R"([{"id": "lives", "value": 0}, {"id": "freeze_area", "value": 3}])"},
      {"milestones.json",
       R"([{"target_milestone": 1, "distance": 0}, {"target_milestone": 2, "distance": -2147483648}])"},
      {"bricks.json", R"([{"id": "brick_nowhere", "probability": 10, "unlock_level": 1, "reward_at": 0},
                          {"id": "brick_gone", "probability": 5, "unlock_level": 1, "reward_at": 1}])"},
      {"tutorial.json", "[]"},
  });
  engine::log::setQuiet(true);
  test::GameHarness h({.seed = 5, .resourceRoot = assets.root()});
  h.frames(3);
  const auto skip = h.app().locate("SkipButton");
  ASSERT_TRUE(skip);
  h.app().feed(engine::mouseDown(*skip));
  h.app().feed(engine::mouseUp(*skip));
  ASSERT_TRUE(h.runUntil([&] { return h.app().locate("PlayButton").has_value(); }, 3));
  h.seconds(1);
  const auto play = h.app().locate("PlayButton");
  ASSERT_TRUE(play);
  h.app().feed(engine::mouseDown(*play));
  h.app().feed(engine::mouseUp(*play));
  ASSERT_TRUE(h.runUntil([&] { return h.count(events::START_GAME) == 1; }, 5));
  EXPECT_TRUE(h.runUntil([&] { return h.count(events::GAME_OVER) == 1; }, 600));
  EXPECT_GE(h.count(events::BRICK_DROPPED), 2);  // the fallback brick came, again and again
  EXPECT_EQ(h.count(events::DEDUCT_LIFE), 1);    // one life, and the first brick lost ends it
  engine::log::setQuiet(false);
}

}  // namespace
