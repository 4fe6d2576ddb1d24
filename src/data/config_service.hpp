// The six game-design tables ("config/bricks", "global", "milestones", "herolevel", "tutorial",
// "sessions") and every question the game asks of them. Loaded once at start-up; only the
// tutorial cursor and the cached highest reward level change afterwards.
//
// Bad content degrades instead of failing: a missing or unparsable table is empty (error
// logged), a row with a missing or mistyped key is skipped (error logged with its row number),
// and then every query still answers (GlobalSetting 0, RandomBrick "", HeroMeterFull 1).
// Values that would leave a run without an end are brought into range on load (error logged):
// "lives" is at least 1 (a table without it gives 1), a milestone distance 1 to 100000, a
// hero-meter size at least 1, a weight at least 0.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/user_state.hpp"
#include "engine/random/random.hpp"

namespace engine {
class Resources;
}

namespace game {

class BrickKinds;

struct BrickRow {
  std::string id;
  int32_t probability = 0;    ///< weight among the eligible bricks
  int32_t unlock_level = -1;  ///< lowest brick level that dispenses it; -1: never at random
  int32_t reward_at = 0;      ///< reward level; 0 or less: owned from the start
};
struct GlobalRow {
  std::string id;
  int32_t value = 0;
};
struct MilestoneRow {
  int32_t target_milestone = 0;  ///< brick level from which this distance applies
  int32_t distance = 0;          ///< world units from one milestone to the next
};
struct HeroLevelRow {
  int32_t level = 0;          ///< hero-meter level from which this size applies
  int32_t needed_bricks = 0;  ///< landed bricks that fill the meter
};
struct TutorialRow {
  std::string id;
};
struct SessionRow {
  std::string id;
  int32_t needed_sessions = 0;  ///< finished runs before this brick kind is dispensed
};

// The keys the game reads from a row of each table, in reading order, through
// `keys.text(name, field)` and `keys.integer(name, field, required)`. The game's loader and the
// data checker both read rows with these, so each table's shape is written once.
template <class Keys>
void readRow(Keys& keys, BrickRow& row) {
  keys.text("id", row.id);
  keys.integer("unlock_level", row.unlock_level, true);
  keys.integer("reward_at", row.reward_at, true);
  // A brick that is never dispensed at random needs no weight.
  keys.integer("probability", row.probability, row.unlock_level != -1);
}
template <class Keys>
void readRow(Keys& keys, GlobalRow& row) {
  keys.text("id", row.id);
  keys.integer("value", row.value, true);
}
template <class Keys>
void readRow(Keys& keys, MilestoneRow& row) {
  keys.integer("target_milestone", row.target_milestone, true);
  keys.integer("distance", row.distance, true);
}
template <class Keys>
void readRow(Keys& keys, HeroLevelRow& row) {
  keys.integer("level", row.level, true);
  keys.integer("needed_bricks", row.needed_bricks, true);
}
template <class Keys>
void readRow(Keys& keys, TutorialRow& row) {
  keys.text("id", row.id);
}
template <class Keys>
void readRow(Keys& keys, SessionRow& row) {
  keys.text("id", row.id);
  keys.integer("needed_sessions", row.needed_sessions, true);
}

class ConfigService {
 public:
  static constexpr const char* CONFIG_PATH = "config/";
  /// The tables in load order.
  static constexpr const char* TABLE_NAMES[] = {"bricks", "global", "milestones", "herolevel", "tutorial", "sessions"};

  std::vector<BrickRow> bricks;
  std::vector<GlobalRow> global;
  std::vector<MilestoneRow> milestones;
  std::vector<HeroLevelRow> herolevel;
  std::vector<TutorialRow> tutorial;
  std::vector<SessionRow> sessions;
  int32_t maxRewardLevel = -1;  ///< highest reward_at in bricks; -1: not computed yet
  int32_t tutorialBrickId = 0;  ///< index of the next tutorial entry to hand out
  /// The kinds the brick templates give the ids; without them no brick is the tutorial's.
  const BrickKinds* brickKinds = nullptr;

  /// The draws of RandomBrick and GetNewRewardBrick come from `random` (the world's, so
  /// headless runs repeat), which outlives this service; until one is given, from this
  /// service's own generator, seeded with 1.
  void UseRandom(engine::Random& random) { random_ = &random; }

  /// Loads the six tables in order from "config/<name>".
  void Load(const engine::Resources& resources);
  /// Loads one table from its text; nothing means the resource is missing. False (table empty,
  /// error logged) when the text is missing, not JSON or not an array; bad rows are skipped.
  bool LoadTable(const std::string& name, const std::optional<std::string>& text);

  /// Leaves out of `bricks` and `tutorial` every id for which `hasTemplate` is false (each one
  /// logged): a drawn id that cannot be made would leave the dispenser with nothing to drop.
  void LeaveOutBricksWithout(const std::function<bool(const std::string& id)>& hasTemplate);

  /// The `value` of the first `global` row with this exact id; 0 when none has it.
  int32_t GlobalSetting(const std::string& id) const;

  /// The next brick to dispense at `brickLevel`: tutorial bricks first while the lottery
  /// tutorial is due, then a weighted draw among the owned bricks unlocked at this level.
  /// "" when no brick can be dispensed (logged once).
  std::string RandomBrick(int32_t brickLevel, const UserState& userState);
  /// Sum of the weights RandomBrick draws over at this level.
  int64_t EligibleWeight(int32_t brickLevel, const UserState& userState) const;
  /// The brick a draw `r` (0 <= r < EligibleWeight) picks: the first eligible brick in table
  /// order whose running weight sum reaches r. So r = 0 always picks the first eligible brick,
  /// even at weight 0, the first brick wins w1 + 1 values of r and the last wn - 1. "" when no
  /// brick is eligible.
  std::string BrickForDraw(int32_t brickLevel, const UserState& userState, int64_t r) const;

  /// The next tutorial brick, or "" when the tutorial table is used up.
  std::string GetTutorialBrick();
  /// Bricks with reward_at <= rewardLevel that are not in `userBricks` (none: no list), in
  /// table order.
  std::vector<std::string> GetBrickRewards(int32_t rewardLevel, const std::vector<std::string>* userBricks) const;
  /// A random unowned brick of the lowest reward level (1 or more) that still has one; "" when
  /// the player owns every brick that can be won.
  std::string GetNewRewardBrick(const std::vector<std::string>& userBricks);
  void CalculateMaxRewardLevel();
  /// Starts the tutorial bricks over and marks the play tutorial as due again (not saved here).
  void ResetTutorial(UserState& userState);

  /// Milestone spacing at this brick level: the distance of the last row whose
  /// target_milestone <= bricklevel; 0 when no row applies.
  int32_t MilestoneDistance(int32_t bricklevel) const;
  /// Bricks that fill the hero meter at this level: needed_bricks of the last row whose
  /// level <= level; 1 when no row applies.
  int32_t HeroMeterFull(int32_t level) const;
  /// Finished runs this brick kind waits for; 0 when the table does not name it.
  int32_t SessionsNeeded(const std::string& brickId) const;
  /// Whether `brickId` is of the tutorial's kind (asked of `brickKinds`).
  bool IsTutorialBrick(const std::string& brickId) const;

 private:
  bool eligible(const BrickRow& brick, int32_t brickLevel, const UserState& userState) const;
  void EnsureALife();
  engine::Random& draws() { return random_ ? *random_ : ownRandom_; }
  bool warnedNoBrick_ = false;
  engine::Random* random_ = nullptr;
  engine::Random ownRandom_{1};
};

}  // namespace game
