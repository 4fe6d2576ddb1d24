/*
 * Runs the game-data checker over the shipped assets and over small temporary folders, and
 * compares the problem lines it returns. A folder starts as a data set with no problems; a test
 * then replaces or removes files in it and calls the checker. The table of broken cases drives one
 * parameterised test that expects a single line per case, so a case must break one rule without
 * upsetting another file that refers to the same ids. Passing `{}` for the template check leaves
 * brick templates out of the result.
 */
#include "data/data_check.hpp"

#include "data/app_settings.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The build's own definition wins. Without it the path climbs three parents from this source file,
// through tests/data and tests to the root; a relative `__FILE__` then resolves against the
// working directory.
fs::path shippedAssets() {
#ifdef BT_ASSETS_DIR
  return fs::path(BT_ASSETS_DIR);
#else
  // tests/data/data_check_test.cpp -> assets/
  return fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
#endif
}

// Keeps the checker's order, so comparing the result tests the order of problems too, and a failed
// comparison prints readable lines.
std::vector<std::string> lines(const std::vector<game::DataProblem>& problems) {
  std::vector<std::string> out;
  for (const auto& problem : problems) out.push_back(problem.line());
  return out;
}

// The smallest data set the checker accepts; each broken fixture changes one file of it.
const std::map<std::string, std::string>& goodFiles() {
  // Built on the first call, not as a plain global, because kBrokenCases already asks for it while
  // globals are being initialised. It is shared by the tests: helpers parse a copy and change
  // that.
  static const std::map<std::string, std::string> files = {
      {"config/bricks.json",
       R"([{"id": "brick_tutorial", "unlock_level": -1, "reward_at": 0},
             {"id": "brick_red", "probability": 10, "unlock_level": 1, "reward_at": 0},
             {"id": "brick_heavy", "probability": 3, "unlock_level": 2, "reward_at": 1}])"},
      {"config/global.json", R"([{"id": "lives", "value": 3}, {"id": "freeze_area", "value": 3}])"},
      {"config/milestones.json",
       R"([{"target_milestone": 1, "distance": 8}, {"target_milestone": 2, "distance": 10}])"},
      {"config/herolevel.json", R"([{"level": 1, "needed_bricks": 5}])"},
      {"config/tutorial.json", R"([{"id": "brick_tutorial"}, {"id": "brick_red"}])"},
      {"config/sessions.json", R"([{"id": "brick_heavy", "needed_sessions": 1}])"},
      {"locale/translations.json",
       [] {
         nlohmann::json rows = nlohmann::json::array();
         // These four rows fix the row numbers expected below: "ui.sound.on" is row 1, and a row
         // appended by translationsWith is row 5. Adding an id here shifts those messages.
         for (const char* id : {"ui.sound.on", "ui.sound.off", "success1", "Lottery_lose1"}) {
           nlohmann::json row = {{"id", id}};
           // Must name the same languages as fullTextRow; a code missing from either list would
           // add a missing-text line to cases about something else.
           for (const char* code :
                {"en", "de", "es", "fr", "it", "hu", "nl", "pt", "sv", "tr", "zh", "ru", "ja", "ko"}) {
             row[code] = std::string(id) + " " + code;
           }
           rows.push_back(row);
         }
         return rows.dump(2);
       }()},
      {"config/app_settings.json",
       [] {
         nlohmann::json rows = nlohmann::json::array();
         // The ids come from the game's own list, so a newly asked address does not make this
         // fixture incomplete. The address cases expect "privacy_policy" in row 1, so it has to
         // stay the first id of that list.
         for (const auto& id : game::AppSettings::IdsAskedByScenes())
           rows.push_back({{"id", id}, {"url", "https://example.org/" + id}});
         return rows.dump(2);
       }()},
  };
  return files;
}

// A temporary assets folder, removed again when the test ends.
class TempAssets {
 public:
  // The random number keeps test processes running at the same time out of each other's folders.
  // Clearing the folder first means a leftover file cannot join the good set.
  explicit TempAssets(const std::string& name)
      : root_(fs::temp_directory_path() / ("bt_data_check_" + name + "_" + std::to_string(std::random_device{}()))) {
    fs::remove_all(root_);
    for (const auto& [file, text] : goodFiles()) write(file, text);
  }
  ~TempAssets() {
    // With an error code, a failed removal is ignored instead of thrown; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  // A copy would share the folder, and the first of the two destroyed would delete it under the
  // other.
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  void write(const std::string& file, const std::string& text) {
    // An output stream does not create folders, so config/ and locale/ must exist before the file
    // is opened.
    fs::create_directories((root_ / file).parent_path());
    // Replaces the whole file. The unnamed stream closes at the end of this statement, so the text
    // is on disk before the checker reads it; binary mode keeps the bytes as given, line ends
    // included.
    std::ofstream(root_ / file, std::ios::binary) << text;
  }
  void remove(const std::string& file) { fs::remove(root_ / file); }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

// The extra row goes last, which leaves the rows before it with their numbers and makes it row 5.
std::string translationsWith(const nlohmann::json& extraRow) {
  auto rows = nlohmann::json::parse(goodFiles().at("locale/translations.json"));
  rows.push_back(extraRow);
  return rows.dump();
}

// A row complete in each language, so a case can erase or change one key and have that be the sole
// problem.
nlohmann::json fullTextRow(const std::string& id) {
  nlohmann::json row = {{"id", id}};
  for (const char* code : {"en", "de", "es", "fr", "it", "hu", "nl", "pt", "sv", "tr", "zh", "ru", "ja", "ko"}) {
    row[code] = "text";
  }
  return row;
}

}  // namespace

TEST(DataCheck, ShippedDataHasNoProblems) {
  // Stops here on a wrong path, which would otherwise look like a long list of missing files.
  ASSERT_TRUE(fs::is_directory(shippedAssets())) << shippedAssets();
  // Comparing with an empty list, rather than counting, makes a failure print the problems
  // themselves.
  EXPECT_EQ(lines(game::checkGameData(shippedAssets(), {})), std::vector<std::string>{});
}

// Checks the status and the printed text together: 0 for the good set, 1 once two files are
// broken. The sessions file is broken first but reported second, so the order is the checker's
// own, and the closing line carries the count, here 2.
TEST(DataCheck, RunPrintsOneLinePerProblemAndReturnsTheExitStatus) {
  TempAssets assets("run");
  std::ostringstream good;
  EXPECT_EQ(game::runDataCheck(assets.root(), {}, good), 0);
  assets.remove("config/sessions.json");
  assets.write("config/global.json", R"([{"id": "lives", "value": 3}])");
  std::ostringstream bad;
  EXPECT_EQ(game::runDataCheck(assets.root(), {}, bad), 1);
  EXPECT_EQ(bad.str(),
            "config/global.json: missing the setting \"freeze_area\"\n"
            "config/sessions.json: the file is missing\n"
            "game data in " +
                assets.root().string() + ": 2 problems\n");
}

// The baseline for the broken cases: if the unchanged set gave even one line, each of them would
// find more than it expects.
TEST(DataCheck, MinimalFixtureHasNoProblems) {
  TempAssets assets("minimal");
  EXPECT_EQ(lines(game::checkGameData(assets.root(), {})), std::vector<std::string>{});
}

TEST(DataCheck, AskedTemplateCheckNamesTheMissingBrick) {
  TempAssets assets("templates");
  // The callback gets the bare id and returns whether a template exists; the message adds the
  // "Bricks/" prefix. Although sessions.json names brick_heavy too, the missing template is
  // reported once, at its row in bricks.json.
  const auto problems = game::checkGameData(assets.root(), [](const std::string& id) { return id != "brick_heavy"; });
  EXPECT_EQ(lines(problems),
            std::vector<std::string>{"config/bricks.json row 3: no brick template \"Bricks/brick_heavy\""});
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].file, "config/bricks.json");
  EXPECT_EQ(problems[0].where, "row 3");
}

// One change to the good set and the line it must cause. `name` serves both as part of the
// temporary folder's name and as the test's name, so it has to suit both.
struct BrokenCase {
  const char* name;
  const char* file;
  std::optional<std::string> text;  // nothing: the file is removed
  std::string expected;             // the one expected problem line
  bool prefixOnly = false;          // the parser's own wording follows the prefix
};

class DataCheckBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(DataCheckBroken, ReportsExactlyTheExpectedLine) {
  const BrokenCase& c = GetParam();
  TempAssets assets(c.name);
  // An empty optional removes the file, while an empty string would leave a file with no content,
  // which is a different fault.
  if (c.text) {
    assets.write(c.file, *c.text);
  } else {
    assets.remove(c.file);
  }
  const auto found = lines(game::checkGameData(assets.root(), {}));
  // Guards the indexing below and shows the lines found. More than one means the case also broke a
  // second rule.
  ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
  if (c.prefixOnly) {
    // substr stops at the end of a shorter line, so a message that is too short fails the
    // comparison instead of throwing.
    EXPECT_EQ(found[0].substr(0, c.expected.size()), c.expected) << found[0];
  } else {
    EXPECT_EQ(found[0], c.expected);
  }
}

// The app settings with one row changed: `url` under "privacy_policy".
std::string addressesWithPolicy(const std::string& url) {
  // The row is changed in place, so it keeps its number and the expected messages can say row 1.
  auto rows = nlohmann::json::parse(goodFiles().at("config/app_settings.json"));
  for (auto& row : rows)
    if (row["id"] == "privacy_policy") row["url"] = url;
  return rows.dump();
}

std::string addressesWithout(const std::string& id) {
  auto rows = nlohmann::json::parse(goodFiles().at("config/app_settings.json"));
  // Copies the rows to keep into a new array, since erasing from `rows` inside the loop would
  // invalidate its iterators. An id that is not there leaves the data unbroken, and the case then
  // fails for finding no line.
  nlohmann::json kept = nlohmann::json::array();
  for (auto& row : rows)
    if (row["id"] != id) kept.push_back(row);
  return kept.dump();
}

// A replaced bricks.json still lists brick_tutorial, brick_red and brick_heavy: tutorial.json and
// sessions.json name them, and dropping one would add an unknown-id line. Entries that call
// helpers are computed before main starts.
const BrokenCase kBrokenCases[] = {
    {"address_plain_http", "config/app_settings.json", addressesWithPolicy("http://example.org/privacy"),
     "config/app_settings.json row 1: 'url' must be an https address with a host and no spaces: "
     "\"http://example.org/privacy\""},
    {"address_script", "config/app_settings.json", addressesWithPolicy("javascript:alert(1)"),
     "config/app_settings.json row 1: 'url' must be an https address with a host and no spaces: "
     "\"javascript:alert(1)\""},
    {"address_hidden_host", "config/app_settings.json", addressesWithPolicy("https://store.example@evil.example/x"),
     "config/app_settings.json row 1: 'url' must be an https address with a host and no spaces: "
     "\"https://store.example@evil.example/x\""},
    {"address_missing", "config/app_settings.json", addressesWithout("book_mud_party"),
     "config/app_settings.json: missing the address \"book_mud_party\""},
    {"wrong_type_fraction", "config/bricks.json",
     R"([{"id": "brick_tutorial", "unlock_level": -1, "reward_at": 0},
         {"id": "brick_red", "probability": 10, "unlock_level": 1, "reward_at": 0},
         {"id": "brick_heavy", "probability": 2.5, "unlock_level": 2, "reward_at": 1}])",
     "config/bricks.json row 3: 'probability' must be an integer"},
    {"reward_level_beyond_bound", "config/bricks.json",
     R"([{"id": "brick_tutorial", "unlock_level": -1, "reward_at": 0},
         {"id": "brick_red", "probability": 10, "unlock_level": 1, "reward_at": 0},
         {"id": "brick_heavy", "probability": 3, "unlock_level": 2, "reward_at": 2147483647}])",
     "config/bricks.json row 3: 'reward_at' must be at most 1000"},
    {"wrong_type_id", "config/global.json",
     R"([{"id": 7, "value": 3}, {"id": "lives", "value": 3}, {"id": "freeze_area", "value": 3}])",
     "config/global.json row 1: 'id' must be a string"},
    {"missing_key", "config/milestones.json", R"([{"target_milestone": 1}])",
     "config/milestones.json row 1: missing key 'distance'"},
    {"missing_probability_of_dispensed_brick", "config/bricks.json",
     R"([{"id": "brick_tutorial", "unlock_level": -1, "reward_at": 0},
         {"id": "brick_red", "probability": 10, "unlock_level": 1, "reward_at": 0},
         {"id": "brick_heavy", "unlock_level": 2, "reward_at": 1}])",
     "config/bricks.json row 3: missing key 'probability'"},
    {"misspelt_key", "config/herolevel.json", R"([{"level": 1, "needed_bricks": 5, "neded_bricks": 6}])",
     "config/herolevel.json row 1: unknown key 'neded_bricks'"},
    {"duplicate_brick", "config/bricks.json",
     R"([{"id": "brick_tutorial", "unlock_level": -1, "reward_at": 0},
         {"id": "brick_red", "probability": 10, "unlock_level": 1, "reward_at": 0},
         {"id": "brick_heavy", "probability": 3, "unlock_level": 2, "reward_at": 1},
         {"id": "brick_red", "probability": 5, "unlock_level": 1, "reward_at": 0}])",
     "config/bricks.json row 4: duplicate id \"brick_red\" (first in row 2)"},
    {"duplicate_session", "config/sessions.json",
     R"([{"id": "brick_heavy", "needed_sessions": 1}, {"id": "brick_heavy", "needed_sessions": 3}])",
     "config/sessions.json row 2: duplicate id \"brick_heavy\" (first in row 1): only the first one counts"},
    {"duplicate_text", "locale/translations.json", translationsWith(fullTextRow("ui.sound.on")),
     "locale/translations.json row 5: duplicate id \"ui.sound.on\" (first in row 1)"},
    {"missing_language", "locale/translations.json", translationsWith([] {
       auto row = fullTextRow("ui.play");
       // Erasing the key gives "missing"; the next case keeps the key with an empty string and
       // gets "empty", so the two faults stay distinct.
       row.erase("ja");
       return row;
     }()),
     "locale/translations.json row 5: missing 'ja' text"},
    {"empty_language", "locale/translations.json", translationsWith([] {
       auto row = fullTextRow("ui.play");
       row["sv"] = "";
       return row;
     }()),
     "locale/translations.json row 5: empty 'sv' text"},
    // 200 KB pasted in by mistake: its picture was beyond any texture and took gigabytes.
    {"huge_text", "locale/translations.json", translationsWith([] {
       auto row = fullTextRow("ui.play");
       row["fr"] = std::string(200000, 'a');
       return row;
     }()),
     "locale/translations.json row 5: 'fr' text is 200000 characters long, more than the 500 any label shows"},
    {"long_text_counts_characters", "locale/translations.json", translationsWith([] {
       auto row = fullTextRow("ui.play");
       // Tells counting characters from counting bytes. The 'ja' text has 500 characters in 1500
       // bytes and must pass; 'ko' has one more, 501 in 1503 bytes, and is the one reported. A
       // byte count would report both.
       std::string japanese;
       for (int i = 0; i < 500; ++i) japanese += "\u3042";  // three bytes each, 500 characters: allowed
       row["ja"] = japanese;
       row["ko"] = japanese + "\uAC00";
       return row;
     }()),
     "locale/translations.json row 5: 'ko' text is 501 characters long, more than the 500 any label shows"},
    {"text_not_string", "locale/translations.json", translationsWith([] {
       auto row = fullTextRow("ui.play");
       row["de"] = 3;
       return row;
     }()),
     "locale/translations.json row 5: 'de' must be a string"},
    {"unknown_language", "locale/translations.json", translationsWith([] {
       auto row = fullTextRow("ui.play");
       // The row already has its full set of languages, so the extra key is the one fault, with no
       // missing text beside it.
       row["se"] = "Spela";
       return row;
     }()),
     "locale/translations.json row 5: unknown key 'se' (not a language of the game)"},
    {"code_text_missing", "locale/translations.json",
     [] {
       auto rows = nlohmann::json::parse(goodFiles().at("locale/translations.json"));
       // Drops row 1, "ui.sound.on", from a parsed copy. The expected message names the file
       // without a row, because an absent id has none to point at.
       rows.erase(0);
       return rows.dump();
     }(),
     "locale/translations.json: missing the id \"ui.sound.on\" that the code asks for"},
    {"numbered_title_gap", "locale/translations.json", translationsWith(fullTextRow("success3")),
     "locale/translations.json: missing the id \"success2\" below \"success3\": a numbered title would show nothing"},
    {"unknown_tutorial_id", "config/tutorial.json", R"([{"id": "brick_tutorial"}, {"id": "brick_rde"}])",
     "config/tutorial.json row 2: unknown brick id \"brick_rde\""},
    {"tutorial_brick_not_first", "config/tutorial.json", R"([{"id": "brick_red"}])",
     "config/tutorial.json row 1: the first row must be the tutorial brick (an id containing \"tutorial\")"},
    {"unknown_session_id", "config/sessions.json", R"([{"id": "brick_stiky", "needed_sessions": 1}])",
     "config/sessions.json row 1: unknown brick id \"brick_stiky\""},
    {"global_without_freeze_area", "config/global.json", R"([{"id": "lives", "value": 3}])",
     "config/global.json: missing the setting \"freeze_area\""},
    {"global_lives_wrong_case", "config/global.json",
     R"([{"id": "Lives", "value": 3}, {"id": "freeze_area", "value": 3}])",
     "config/global.json: missing the setting \"lives\""},
    {"milestones_not_rising", "config/milestones.json",
     R"([{"target_milestone": 1, "distance": 8}, {"target_milestone": 3, "distance": 10}, {"target_milestone": 2, "distance": 12}])",
     "config/milestones.json row 3: 'target_milestone' must rise: 2 follows 3"},
    {"missing_file", "config/sessions.json", std::nullopt, "config/sessions.json: the file is missing"},
    {"malformed_json", "config/global.json", R"([{"id": "lives", "value": 3},)",
     "config/global.json: not valid JSON: parse error at line 1, column 30: ", true},
    {"not_an_array", "config/herolevel.json", R"({"level": 1, "needed_bricks": 5})",
     "config/herolevel.json: must hold a JSON array of objects"},
    {"row_not_object", "config/tutorial.json", R"([{"id": "brick_tutorial"}, "brick_red"])",
     "config/tutorial.json row 2: must be an object"},
};

// Names each test after its case instead of its index, so a failure reads as .../address_script.
// GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, DataCheckBroken, ::testing::ValuesIn(kBrokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& test) { return std::string(test.param.name); });
