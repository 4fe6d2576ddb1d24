// The data checker and the game read a table's rows alike: a row the game skips for a missing or
// mistyped key is a row the checker names for that key, and a row the game takes is one whose
// keys the checker lets pass.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/config_service.hpp"
#include "data/data_check.hpp"
#include "engine/core/log.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

struct RowCase {
  const char* table;
  const char* row;
  bool taken;  // by the game
};

const RowCase kRowCases[] = {
    {"bricks", R"({"id": "brick_x", "unlock_level": 2, "reward_at": 1})", false},  // a dispensed brick's weight
    {"bricks", R"({"id": "brick_x", "unlock_level": -1, "reward_at": 1})", true},  // never dispensed: no weight
    {"bricks", R"({"id": "brick_x", "probability": 1.5, "unlock_level": 2, "reward_at": 1})", false},
    {"bricks", R"({"id": "brick_x", "probability": 1099511627776, "unlock_level": 2, "reward_at": 1})", false},
    {"bricks", R"({"id": 7, "probability": 1, "unlock_level": 2, "reward_at": 1})", false},
    {"global", R"({"id": "bonus", "value": "3"})", false},
    {"global", R"({"id": "bonus", "value": 3, "note": "spare"})", true},  // an unknown key is only named
    {"milestones", R"({"target_milestone": 1000, "distance": 12})", true},
    {"milestones", R"({"target_milestone": 1000})", false},
    {"herolevel", R"({"level": 1000, "needed_bricks": -2147483649})", false},
    {"tutorial", R"({"id": 5})", false},
    {"tutorial", R"({"id": "brick_red"})", true},
    {"sessions", R"({"id": "brick_red", "needed_sessions": 2})", true},
    {"sessions", R"({"id": "brick_red"})", false},
};

size_t rowsTaken(const std::string& table, const std::string& text) {
  engine::LogCapture quiet;
  game::ConfigService config;
  config.LoadTable(table, text);
  if (table == "bricks") return config.bricks.size();
  if (table == "global") return config.global.size();
  if (table == "milestones") return config.milestones.size();
  if (table == "herolevel") return config.herolevel.size();
  if (table == "tutorial") return config.tutorial.size();
  return config.sessions.size();
}

std::string shippedText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What the checker says about a key of the row: it is missing or not of the type the game reads.
bool namesAKey(const std::string& message) {
  for (const char* form : {"missing key ", " must be a string", " must be an integer", " must fit a 32-bit integer"})
    if (message.find(form) != std::string::npos) return true;
  return false;
}

class TableRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(TableRows, TheCheckerNamesARowsKeysExactlyWhenTheGameSkipsTheRow) {
  const RowCase& c = GetParam();
  test::TempFolder assets("bt_table_rows");
  for (const char* folder : {"config", "locale"})
    fs::copy(fs::path(BT_ASSETS_DIR) / folder, assets.path / folder, fs::copy_options::recursive);
  const fs::path file = assets.path / "config" / (std::string(c.table) + ".json");
  nlohmann::json rows = nlohmann::json::parse(shippedText(file));
  const size_t shipped = rowsTaken(c.table, rows.dump());
  rows.push_back(nlohmann::json::parse(c.row));
  std::ofstream(file) << rows.dump(2);

  const size_t taken = rowsTaken(c.table, rows.dump()) - shipped;
  EXPECT_EQ(taken, c.taken ? 1u : 0u) << "the game";
  const std::string where = "row " + std::to_string(rows.size());
  bool named = false;
  for (const game::DataProblem& problem : game::checkGameData(assets.path, {}))
    if (problem.file == "config/" + std::string(c.table) + ".json" && problem.where == where &&
        namesAKey(problem.message))
      named = true;
  EXPECT_EQ(named, taken == 0) << "the checker";
}

INSTANTIATE_TEST_SUITE_P(DamagedAndGoodRows, TableRows, ::testing::ValuesIn(kRowCases));

}  // namespace
