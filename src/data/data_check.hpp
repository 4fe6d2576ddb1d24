// Game-data checker: reads the six game-design tables and the translations the way the game
// does and reports everything a content author could get wrong, one readable line per problem.
// The game itself degrades quietly on bad data (a missing id gives 0 or ""), so this checker is
// where such mistakes become visible: in a test, in CI, or from a tool before shipping.
//
// Pure C++20 and nlohmann-json; no engine headers, so tools and tests can use it alone.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace game {

/// One problem in the game data.
struct DataProblem {
  /// Path below the assets folder, with '/' separators: "config/bricks.json".
  std::string file;
  /// "row 3" for one object of the file's array (rows count from 1, first object = row 1),
  /// or "" when the problem concerns the file as a whole.
  std::string where;
  /// What is wrong: "'probability' must be an integer".
  std::string message;

  /// The problem as one line: "config/bricks.json row 3: 'probability' must be an integer",
  /// or "config/global.json: the file is missing" when `where` is empty.
  std::string line() const;
};

/// Checks `assetsDir`/config/{bricks,global,milestones,herolevel,tutorial,sessions}.json and
/// `assetsDir`/locale/translations.json and the app's addresses in config/app_settings.json
/// (https only; every address a scene opens).
///
/// Each file must exist, be valid JSON and hold an array of objects whose keys have the right
/// JSON types (integers without fraction, ids as strings). On top of that the checker looks at
/// what the game relies on: unique brick, setting, session and text ids; tutorial and session ids
/// that name a brick; the tutorial brick first; "lives" and "freeze_area" in the global table;
/// rising milestone and hero-meter levels; a text for every one of the 14 languages.
///
/// `hasTemplate` answers whether the brick template "Bricks/<id>" exists; when it is empty the
/// template check is skipped. Problems come in file order, then row order; good data gives none.
std::vector<DataProblem> checkGameData(const std::filesystem::path& assetsDir,
                                       const std::function<bool(const std::string& brickId)>& hasTemplate);

/// The program's "--check-data": checks the data, prints one line per problem to `out` (then a
/// closing count), and returns the exit status: 0 when the data is good, 1 when it has problems.
/// `moreProblems` are those of the files the templates read (brick templates, the bricks art
/// manifest, the character rigs), found by their own readers; they are printed after these.
int runDataCheck(const std::filesystem::path& assetsDir,
                 const std::function<bool(const std::string& brickId)>& hasTemplate, std::ostream& out,
                 const std::vector<DataProblem>& moreProblems = {});

}  // namespace game
