/*
 * Turns the JSON text of the design tables into vectors of rows and answers questions by walking
 * those rows in table order. Load hands each text to LoadTable, and parseTable then reads, checks
 * and clamps it row by row. Row order carries meaning: lookups by id take the first match, lookups
 * by level take the last. A tutorial cursor and a cached highest reward level are shared between
 * calls, so the methods that change the bricks reset the cache. LeaveOutBricksWithout has to
 * follow loading, since loading a table fills it afresh.
 */
#include "data/config_service.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <optional>

#include "data/brick_kind.hpp"
#include "engine/core/log.hpp"
#include "engine/random/random.hpp"
#include "engine/storage/resources.hpp"

namespace game {

namespace {

using nlohmann::json;

// Reads the keys of one row; the first problem is kept in `why`.
class RowReader {
 public:
  // Both arguments are kept as references and must outlive the reader. `why` must start empty,
  // because any text in it counts as a failure and stops all reading.
  RowReader(const json& row, std::string& why) : row_(row), why_(why) {}

  void text(const char* key, std::string& field) {
    const json* v = find(key, true);
    if (!v) return;
    if (!v->is_string()) return fail(std::string("'") + key + "' must be a string");
    field = v->get<std::string>();
  }
  void integer(const char* key, int32_t& field, bool required) {
    const json* v = find(key, required);
    if (!v) return;
    // The unsigned case comes first because the library also calls unsigned numbers integers. Read
    // as int64_t, 18446744073709551615 would turn into -1 and seem to fit. A number with a
    // fraction part, even 1.0, is neither kind and is refused.
    const bool fits = v->is_number_unsigned()  ? v->get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                      : v->is_number_integer() ? v->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                                     v->get<int64_t>() <= std::numeric_limits<int32_t>::max()
                                               : false;
    if (!fits) return fail(std::string("'") + key + "' must be a 32-bit integer");
    field = int32_t(v->get<int64_t>());
  }
  bool ok() const { return why_.empty(); }

 private:
  // After the first problem this finds nothing more, so the remaining fields keep their defaults
  // and the message names the earliest fault in reading order.
  const json* find(const char* key, bool required) {
    if (!why_.empty()) return nullptr;
    const auto it = row_.find(key);
    if (it == row_.end()) {
      if (required) fail(std::string("missing key '") + key + "'");
      return nullptr;
    }
    return &*it;
  }
  void fail(std::string why) {
    if (why_.empty()) why_ = std::move(why);
  }
  const json& row_;
  std::string& why_;
};

// Binds a reader to the row; the two-argument call then picks the header's readRow for this row
// type, where the key names are written.
template <class Row>
void readRow(const json& row, Row& out, std::string& why) {
  RowReader keys(row, why);
  readRow(keys, out);
}

// Values a damaged table could give that would leave a run without an end (or overflow the
// sums made of them) are brought into range on load; the data checker reports them as errors.
constexpr int32_t kMaxMilestoneDistance = 100000;  // world units

// A negative weight would make the running sum in BrickForDraw fall partway: weights 5, -3, 4
// would give 5, 2, 6.
std::string clampRow(BrickRow& row) {
  if (row.probability >= 0) return "";
  row.probability = 0;
  return "'probability' below 0 is taken as 0";
}
// parseTable calls clampRow for every row type, so a table without limits still needs an overload;
// "" means nothing was changed.
std::string clampRow(GlobalRow&) { return ""; }
std::string clampRow(MilestoneRow& row) {
  // A distance of 0 would pass a milestone (and freeze the tower) at every brick.
  const int32_t clamped = std::clamp(row.distance, int32_t(1), kMaxMilestoneDistance);
  if (clamped == row.distance) return "";
  // Built before the assignment below, while the row still holds the refused value.
  const std::string why = "'distance' " + std::to_string(row.distance) + " is taken as " + std::to_string(clamped);
  row.distance = clamped;
  return why;
}
std::string clampRow(HeroLevelRow& row) {
  if (row.needed_bricks >= 1) return "";
  row.needed_bricks = 1;
  return "'needed_bricks' below 1 is taken as 1";
}
std::string clampRow(TutorialRow&) { return ""; }
std::string clampRow(SessionRow&) { return ""; }

template <class Row>
bool parseTable(const std::string& name, const std::optional<std::string>& text, std::vector<Row>& table) {
  // Cleared before any check, so a failed load leaves an empty table and not the rows of an
  // earlier one.
  table.clear();
  const std::string path = std::string(ConfigService::CONFIG_PATH) + name;
  if (!text) {
    engine::log::error("config table " + path + " is missing; using an empty table");
    return false;
  }
  // With exceptions switched off, bad JSON comes back as a discarded value that the next line
  // tests.
  const json document = json::parse(*text, nullptr, false);
  if (document.is_discarded() || !document.is_array()) {
    engine::log::error("config table " + path + (document.is_discarded() ? " is not valid JSON" : " is not an array") +
                       "; using an empty table");
    return false;
  }
  table.reserve(document.size());
  for (size_t i = 0; i < document.size(); ++i) {
    std::string why;
    Row row;
    if (document[i].is_object()) readRow(document[i], row, why);
    else
      why = "must be an object";
    if (!why.empty()) {
      engine::log::error("config table " + path + " row " + std::to_string(i + 1) + ": " + why + "; row skipped");
      continue;
    }
    // Unlike a row with a problem, a clamped row is logged and still kept.
    if (const std::string clamped = clampRow(row); !clamped.empty())
      engine::log::error("config table " + path + " row " + std::to_string(i + 1) + ": " + clamped);
    table.push_back(std::move(row));
  }
  // True says the text was an array; rows may have been skipped, even all of them.
  return true;
}

bool owns(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void ConfigService::Load(const engine::Resources& resources) {
  // The results are not looked at: one failed table does not keep the others from loading.
  for (const char* name : TABLE_NAMES) LoadTable(name, resources.loadText(std::string(CONFIG_PATH) + name));
}

bool ConfigService::LoadTable(const std::string& name, const std::optional<std::string>& text) {
  if (name == "bricks") {
    maxRewardLevel = -1;  // computed again from the new rows when first needed
    return parseTable(name, text, bricks);
  }
  if (name == "global") {
    const bool loaded = parseTable(name, text, global);
    // Runs even after a failed load, so an empty table still ends up with a "lives" row.
    EnsureALife();
    return loaded;
  }
  if (name == "milestones") return parseTable(name, text, milestones);
  if (name == "herolevel") return parseTable(name, text, herolevel);
  if (name == "tutorial") return parseTable(name, text, tutorial);
  if (name == "sessions") return parseTable(name, text, sessions);
  engine::log::error("no config table is called " + name);
  return false;
}

void ConfigService::LeaveOutBricksWithout(const std::function<bool(const std::string& id)>& hasTemplate) {
  auto leaveOut = [&](auto& table, const char* name) {
    std::erase_if(table, [&](const auto& row) {
      if (hasTemplate(row.id)) return false;
      engine::log::error(std::string("config table config/") + name + ": no brick template \"Bricks/" + row.id +
                         "\"; the brick is left out");
      return true;
    });
  };
  leaveOut(bricks, "bricks");
  leaveOut(tutorial, "tutorial");
  // The cached level may have come from a brick just removed.
  maxRewardLevel = -1;
}

void ConfigService::EnsureALife() {
  // With no life to lose the last heart never goes and the run never ends.
  for (GlobalRow& row : global) {
    if (row.id != "lives") continue;
    if (row.value < 1) {
      engine::log::error("config table config/global: \"lives\" " + std::to_string(row.value) + " is taken as 1");
      row.value = 1;
    }
    // Later rows with the same id can stay as they are, since GlobalSetting returns the first.
    return;
  }
  engine::log::error("config table config/global has no \"lives\"; a run has 1 life");
  global.push_back({"lives", 1});
}

int32_t ConfigService::GlobalSetting(const std::string& id) const {
  for (const GlobalRow& row : global)
    if (row.id == id) return row.value;
  return 0;
}

bool ConfigService::eligible(const BrickRow& brick, int32_t brickLevel, const UserState& userState) const {
  // -1 needs its own test, because it would otherwise pass as lower than any ordinary level.
  return brick.unlock_level != -1 && brick.unlock_level <= brickLevel && owns(userState.availableBricks, brick.id);
}

int64_t ConfigService::EligibleWeight(int32_t brickLevel, const UserState& userState) const {
  // Summed in 64 bits, since two weights near the 32-bit limit would already overflow.
  int64_t total = 0;
  for (const BrickRow& brick : bricks)
    if (eligible(brick, brickLevel, userState)) total += brick.probability;
  return total;
}

std::string ConfigService::BrickForDraw(int32_t brickLevel, const UserState& userState, int64_t r) const {
  int64_t sum = 0;
  for (const BrickRow& brick : bricks) {
    if (!eligible(brick, brickLevel, userState)) continue;
    sum += brick.probability;
    // With weights 3 and 2 the total is 5 and r runs from 0 to 4. The sums are 3 and 5, so r from
    // 0 to 3 picks the first brick and 4 the second.
    if (sum >= r) return brick.id;
  }
  return "";
}

std::string ConfigService::RandomBrick(int32_t brickLevel, const UserState& userState) {
  if (userState.isFirstSessionLottery) {
    std::string t = GetTutorialBrick();
    // Once the play tutorial is done its own brick is not served again: skip one entry.
    if (!userState.isFirstSessionGamePlay && IsTutorialBrick(t)) t = GetTutorialBrick();
    // A used-up tutorial table gives "", and the weighted draw below takes over.
    if (!t.empty()) return t;
  }
  const int64_t total = EligibleWeight(brickLevel, userState);
  // The total may exceed 32 bits, so the bound is capped before it is narrowed; a plain cast could
  // make it negative.
  const int32_t drawTop = int32_t(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
  const int64_t r = draws().range(0, drawTop);
  std::string id = BrickForDraw(brickLevel, userState, r);
  if (id.empty() && !warnedNoBrick_) {
    warnedNoBrick_ = true;
    engine::log::error("no brick can be dispensed at brick level " + std::to_string(brickLevel) +
                       " (none unlocked and owned)");
  }
  return id;
}

std::string ConfigService::GetTutorialBrick() {
  if (tutorialBrickId < 0 || size_t(tutorialBrickId) >= tutorial.size()) return "";
  // Hands out the entry and moves the cursor on. Past the last entry it stays put, so further
  // calls give "" until ResetTutorial.
  return tutorial[size_t(tutorialBrickId++)].id;
}

std::vector<std::string> ConfigService::GetBrickRewards(int32_t rewardLevel,
                                                        const std::vector<std::string>* userBricks) const {
  static const std::vector<std::string> none;
  // A null list counts as owning nothing.
  const std::vector<std::string>& owned = userBricks ? *userBricks : none;
  std::vector<std::string> out;
  for (const BrickRow& brick : bricks)
    if (brick.reward_at <= rewardLevel && !owns(owned, brick.id)) out.push_back(brick.id);
  engine::log::warning("Config Service Bricks count: " + std::to_string(out.size()));
  return out;
}

void ConfigService::CalculateMaxRewardLevel() {
  // Only ever raises the cached value, so it must be back at -1 before a recount.
  for (const BrickRow& brick : bricks) maxRewardLevel = std::max(maxRewardLevel, brick.reward_at);
}

std::string ConfigService::GetNewRewardBrick(const std::vector<std::string>& userBricks) {
  if (maxRewardLevel == -1) CalculateMaxRewardLevel();
  // No brick has a reward level of 1 or more, so there is nothing to win.
  if (maxRewardLevel < 1) return "";
  // A tutorial brick is never a prize: served as the next run's first brick it would wait for
  // tutorial steps that never come. Every profile the game makes owns it; one made elsewhere
  // (or an old one) may not, so it counts as owned here.
  std::vector<std::string> owned = userBricks;
  for (const BrickRow& brick : bricks)
    if (IsTutorialBrick(brick.id) && !owns(owned, brick.id)) owned.push_back(brick.id);
  // Counting levels up from 1 would take as many steps as the highest reward level (billions
  // for a damaged table). The first level that offers anything is the lowest reward_at among
  // the unowned bricks (1 when that is lower), so one walk over the rows finds it.
  std::optional<int32_t> lowest;
  for (const BrickRow& brick : bricks)
    if (!owns(owned, brick.id) && (!lowest || brick.reward_at < *lowest)) lowest = brick.reward_at;
  if (!lowest) return "";
  // If the lowest unowned levels are 3 and 5, only the bricks at 3 are offered. A lowest level of
  // 0 is raised to 1, which offers the bricks at 0 and 1 together.
  const auto rewards = GetBrickRewards(std::max<int32_t>(*lowest, 1), &owned);
  if (rewards.empty()) return "";
  return rewards[size_t(draws().range(0, int(rewards.size())))];
}

void ConfigService::ResetTutorial(UserState& userState) {
  engine::log::warning("Reset Tutorial");
  tutorialBrickId = 0;
  // isFirstSessionLottery is left alone, and RandomBrick serves tutorial bricks only while that
  // flag is set.
  userState.isFirstSessionGamePlay = true;
}

int32_t ConfigService::MilestoneDistance(int32_t bricklevel) const {
  int32_t distance = 0;
  for (const MilestoneRow& row : milestones)
    if (row.target_milestone <= bricklevel) distance = row.distance;
  return distance;
}

int32_t ConfigService::HeroMeterFull(int32_t level) const {
  // Loaded sizes are clamped to 1 or more, so starting from 1 keeps the answer positive for every
  // level.
  int32_t needed = 1;
  for (const HeroLevelRow& row : herolevel)
    if (row.level <= level) needed = row.needed_bricks;
  return needed;
}

bool ConfigService::IsTutorialBrick(const std::string& brickId) const {
  // Without kinds the answer is false, so RandomBrick skips no entry and GetNewRewardBrick adds
  // none to the owned list.
  return brickKinds && brickKinds->KindOf(brickId).tutorial;
}

int32_t ConfigService::SessionsNeeded(const std::string& brickId) const {
  for (const SessionRow& row : sessions)
    if (row.id == brickId) return row.needed_sessions;
  return 0;
}

}  // namespace game
