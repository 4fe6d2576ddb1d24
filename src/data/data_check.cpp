#include "data/data_check.hpp"

#include <nlohmann/json.hpp>

#include "data/app_settings.hpp"
#include "data/config_service.hpp"
#include "data/safe_address.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <map>
#include <ostream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

namespace game {

std::string DataProblem::line() const {
  std::string text = file;
  if (!where.empty()) {
    text += ' ';
    text += where;
  }
  text += ": ";
  text += message;
  return text;
}

namespace {

using nlohmann::json;

// The languages the game can show, in the order of the settings dropdown.
constexpr std::array<std::string_view, 14> kLanguages = {"en", "de", "es", "fr", "it", "hu", "nl",
                                                         "pt", "sv", "tr", "zh", "ru", "ja", "ko"};

// Text ids the code asks for by name (the sound button and the first title of each numbered
// family); every other id is chosen by the scenes.
constexpr std::array<std::string_view, 4> kTextIdsAskedByCode = {"ui.sound.on", "ui.sound.off", "success1",
                                                                 "Lottery_lose1"};

// The lottery offers one brick per reward level; a level beyond this is a typing mistake.
constexpr std::int64_t kMaxRewardLevel = 1000;

// The longest shipped text has some sixty characters; one of thousands is a pasting mistake,
// and its picture would be wider than any texture a graphics card makes.
constexpr std::size_t kLongestText = 500;

// Families of ids drawn by number ("success1", "success2", ...).
constexpr std::array<std::string_view, 2> kNumberedTextIds = {"success", "Lottery_lose"};

std::string inQuotes(std::string_view text) {
  std::string out = "\"";
  out += text;
  out += '"';
  return out;
}

std::string keyName(std::string_view key) {
  std::string out = "'";
  out += key;
  out += '\'';
  return out;
}

// Characters (code points) of UTF-8 text: every byte that does not continue one.
std::size_t characters(std::string_view utf8) {
  return std::size_t(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

bool contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// Collects the problems of one file.
class FileReport {
 public:
  FileReport(std::vector<DataProblem>& out, std::string file) : out_(out), file_(std::move(file)) {}

  const std::string& file() const { return file_; }

  void whole(std::string message) { out_.push_back({file_, "", std::move(message)}); }

  // `index` counts from 0 like the array; the line counts rows from 1.
  void row(std::size_t index, std::string message) {
    out_.push_back({file_, "row " + std::to_string(index + 1), std::move(message)});
  }

 private:
  std::vector<DataProblem>& out_;
  std::string file_;
};

// Reads and parses one file; reports and returns nothing when it cannot serve as a table.
// Rows that are not objects are reported and replaced by null so row numbers stay true.
std::optional<json> loadArray(const std::filesystem::path& path, FileReport& report) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    report.whole("the file is missing");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    report.whole("the file cannot be read");
    return std::nullopt;
  }

  json document;
  try {
    document = json::parse(text.str());
  } catch (const json::parse_error& e) {
    // The library's text starts with an internal tag like "[json.exception.parse_error.101] ".
    std::string what = e.what();
    const auto tagEnd = what.find("] ");
    if (tagEnd != std::string::npos) what.erase(0, tagEnd + 2);
    report.whole("not valid JSON: " + what);
    return std::nullopt;
  }
  if (!document.is_array()) {
    report.whole("must hold a JSON array of objects");
    return std::nullopt;
  }
  for (std::size_t i = 0; i < document.size(); ++i) {
    if (!document[i].is_object()) {
      report.row(i, "must be an object");
      document[i] = nullptr;
    }
  }
  return document;
}

enum class Type { String, Integer };

struct Key {
  std::string_view name;
  Type type;
  bool required;
};

// Checks the keys of one row: unknown keys, missing required ones and JSON types. Integers must
// be JSON integers (no fraction) that fit the game's 32-bit fields.
void checkKeys(const json& row, std::size_t index, std::initializer_list<Key> keys, FileReport& report) {
  for (const auto& [name, value] : row.items()) {
    bool known = false;
    for (const Key& key : keys) known = known || key.name == name;
    if (!known) report.row(index, "unknown key " + keyName(name));
  }
  for (const Key& key : keys) {
    const auto found = row.find(key.name);
    if (found == row.end()) {
      if (key.required) report.row(index, "missing key " + keyName(key.name));
      continue;
    }
    if (key.type == Type::String && !found->is_string()) {
      report.row(index, keyName(key.name) + " must be a string");
    } else if (key.type == Type::Integer) {
      if (!found->is_number_integer()) {
        report.row(index, keyName(key.name) + " must be an integer");
      } else {
        const bool fits = found->is_number_unsigned()
                              ? found->get<std::uint64_t>() <=
                                    static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                              : found->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                    found->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
        if (!fits) report.row(index, keyName(key.name) + " must fit a 32-bit integer");
      }
    }
  }
}

// Reads one row of a game-design table with the keys the game reads (readRow) and reports every
// problem the game would refuse the row for, after the keys it does not read at all.
class RowCheck {
 public:
  RowCheck(const json& row, std::size_t index, FileReport& report) : row_(row), index_(index), report_(report) {}

  void text(const char* key, std::string& field) {
    const json* value = find(key, true);
    if (!value) return;
    if (!value->is_string()) return problems_.push_back(keyName(key) + " must be a string");
    field = value->get<std::string>();
  }
  void integer(const char* key, std::int32_t& field, bool required) {
    const json* value = find(key, required);
    if (!value) return;
    if (!value->is_number_integer()) return problems_.push_back(keyName(key) + " must be an integer");
    const bool fits = value->is_number_unsigned()
                          ? value->get<std::uint64_t>() <=
                                static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                          : value->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                value->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) return problems_.push_back(keyName(key) + " must fit a 32-bit integer");
    field = static_cast<std::int32_t>(value->get<std::int64_t>());
  }
  void report() const {
    for (const auto& [name, value] : row_.items())
      if (!read_.count(name)) report_.row(index_, "unknown key " + keyName(name));
    for (const std::string& problem : problems_) report_.row(index_, problem);
  }

 private:
  const json* find(const char* key, bool required) {
    read_.insert(key);
    const auto found = row_.find(key);
    if (found != row_.end()) return &*found;
    if (required) problems_.push_back("missing key " + keyName(key));
    return nullptr;
  }
  const json& row_;
  std::size_t index_;
  FileReport& report_;
  std::set<std::string> read_;
  std::vector<std::string> problems_;
};

template <class Row>
void checkRow(const json& row, std::size_t index, FileReport& report) {
  Row read;
  RowCheck keys(row, index, report);
  readRow(keys, read);
  keys.report();
}

// The value of a key that passed checkKeys; empty when it is absent or of the wrong type.
std::optional<std::string> stringAt(const json& row, std::string_view key) {
  const auto found = row.find(key);
  if (found == row.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

std::optional<std::int64_t> integerAt(const json& row, std::string_view key) {
  const auto found = row.find(key);
  if (found == row.end() || !found->is_number_integer()) return std::nullopt;
  if (found->is_number_unsigned()) {
    const auto value = found->get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(value);
  }
  return found->get<std::int64_t>();
}

// Reports a repeated id; remembers the first row of each id.
class UniqueIds {
 public:
  explicit UniqueIds(std::string consequence) : consequence_(std::move(consequence)) {}

  void add(const std::string& id, std::size_t index, FileReport& report) {
    const auto [it, inserted] = firstRow_.emplace(id, index);
    if (!inserted) {
      report.row(index, "duplicate id " + inQuotes(id) + " (first in row " + std::to_string(it->second + 1) + ")" +
                            consequence_);
    }
  }

  bool has(const std::string& id) const { return firstRow_.count(id) != 0; }

 private:
  std::map<std::string, std::size_t> firstRow_;
  std::string consequence_;
};

void requireRows(const json& table, FileReport& report) {
  if (table.empty()) report.whole("the table has no rows");
}

// Returns the brick ids for the cross checks of the other tables, or nothing when the bricks
// table itself is unusable (then those checks would only repeat this file's problem).
std::optional<std::set<std::string>> checkBricks(const std::filesystem::path& assetsDir,
                                                 const std::function<bool(const std::string&)>& hasTemplate,
                                                 std::vector<DataProblem>& out) {
  FileReport report(out, "config/bricks.json");
  const auto table = loadArray(assetsDir / "config" / "bricks.json", report);
  if (!table) return std::nullopt;
  requireRows(*table, report);

  std::set<std::string> ids;
  UniqueIds unique("");
  bool newPlayerHasBrick = false;
  for (std::size_t i = 0; i < table->size(); ++i) {
    const json& row = (*table)[i];
    if (row.is_null()) continue;
    const auto unlock = integerAt(row, "unlock_level");
    checkRow<BrickRow>(row, i, report);

    const auto id = stringAt(row, "id");
    if (id) {
      if (id->empty()) {
        report.row(i, "'id' must not be empty");
      } else {
        unique.add(*id, i, report);
        ids.insert(*id);
        if (hasTemplate && !hasTemplate(*id)) report.row(i, "no brick template " + inQuotes("Bricks/" + *id));
      }
    }
    if (unlock && *unlock < -1) report.row(i, "'unlock_level' must be -1 (never dispensed) or 0 or more");
    // A tutorial brick outside the tutorial would wait for tutorial steps that never come.
    if (id && contains(*id, "tutorial") && unlock && *unlock != -1) {
      report.row(i, "a tutorial brick must have 'unlock_level' -1");
    }
    const auto probability = integerAt(row, "probability");
    if (probability && *probability < 0) report.row(i, "'probability' must be 0 or more");

    const auto rewardAt = integerAt(row, "reward_at");
    if (rewardAt && *rewardAt > kMaxRewardLevel) {
      report.row(i, "'reward_at' must be at most " + std::to_string(kMaxRewardLevel));
    }
    if (unlock && *unlock != -1 && *unlock <= 1 && rewardAt && *rewardAt <= 0 && probability && *probability > 0) {
      newPlayerHasBrick = true;
    }
  }
  if (!table->empty() && !newPlayerHasBrick) {
    report.whole("no brick with 'reward_at' 0 or less is dispensed at level 1, so a new player gets no brick");
  }
  return ids;
}

void checkGlobal(const std::filesystem::path& assetsDir, std::vector<DataProblem>& out) {
  FileReport report(out, "config/global.json");
  const auto table = loadArray(assetsDir / "config" / "global.json", report);
  if (!table) return;

  UniqueIds unique(": only the first one counts");
  for (std::size_t i = 0; i < table->size(); ++i) {
    const json& row = (*table)[i];
    if (row.is_null()) continue;
    checkRow<GlobalRow>(row, i, report);
    const auto id = stringAt(row, "id");
    if (!id) continue;
    unique.add(*id, i, report);
    const auto value = integerAt(row, "value");
    if (value && (*id == "lives" || *id == "freeze_area") && *value < 1) {
      report.row(i, inQuotes(*id) + " must be at least 1");
    }
  }
  // Ids are case-sensitive: "Lives" would read as 0 lives.
  for (std::string_view needed : {"lives", "freeze_area"}) {
    if (!unique.has(std::string(needed))) report.whole("missing the setting " + inQuotes(needed));
  }
}

// The addresses the game opens with the device: https only, and every address a scene asks for.
void checkAppSettings(const std::filesystem::path& assetsDir, std::vector<DataProblem>& out) {
  FileReport report(out, "config/app_settings.json");
  const auto table = loadArray(assetsDir / "config" / "app_settings.json", report);
  if (!table) return;

  UniqueIds unique(": only the first one counts");
  for (std::size_t i = 0; i < table->size(); ++i) {
    const json& row = (*table)[i];
    if (row.is_null()) continue;
    checkKeys(row, i, {{"id", Type::String, true}, {"url", Type::String, true}}, report);
    const auto id = stringAt(row, "id");
    if (id) unique.add(*id, i, report);
    const auto url = stringAt(row, "url");
    if (url && !IsSafeAddress(*url)) {
      report.row(i, "'url' must be an https address with a host and no spaces: " + inQuotes(*url));
    }
  }
  for (const std::string& needed : AppSettings::IdsAskedByScenes()) {
    if (!unique.has(std::string(needed))) report.whole("missing the address " + inQuotes(needed));
  }
}

// Milestones and hero levels share a shape: a rising level and a positive amount per level.
template <class Row>
void checkLevelTable(const std::filesystem::path& assetsDir, const std::string& name, std::string_view levelKey,
                     std::string_view amountKey, std::vector<DataProblem>& out) {
  FileReport report(out, "config/" + name + ".json");
  const auto table = loadArray(assetsDir / "config" / (name + ".json"), report);
  if (!table) return;
  requireRows(*table, report);

  std::optional<std::int64_t> previous;
  std::optional<std::int64_t> lowest;
  for (std::size_t i = 0; i < table->size(); ++i) {
    const json& row = (*table)[i];
    if (row.is_null()) continue;
    checkRow<Row>(row, i, report);
    const auto level = integerAt(row, levelKey);
    if (level) {
      // Later rows override earlier ones for every level they cover, so a row that does
      // not rise would hide the rows before it.
      if (previous && *level <= *previous) {
        report.row(i, keyName(levelKey) + " must rise: " + std::to_string(*level) + " follows " +
                          std::to_string(*previous));
      }
      previous = level;
      if (!lowest || *level < *lowest) lowest = level;
    }
    const auto amount = integerAt(row, amountKey);
    if (amount && *amount < 1) report.row(i, keyName(amountKey) + " must be at least 1");
  }
  if (lowest && *lowest > 1) {
    report.whole("no row has " + keyName(levelKey) + " 1 or less, so level 1 gets no value");
  }
}

void checkTutorial(const std::filesystem::path& assetsDir, const std::optional<std::set<std::string>>& bricks,
                   std::vector<DataProblem>& out) {
  FileReport report(out, "config/tutorial.json");
  const auto table = loadArray(assetsDir / "config" / "tutorial.json", report);
  if (!table) return;
  requireRows(*table, report);

  for (std::size_t i = 0; i < table->size(); ++i) {
    const json& row = (*table)[i];
    if (row.is_null()) continue;
    checkRow<TutorialRow>(row, i, report);
    const auto id = stringAt(row, "id");
    if (!id) continue;
    if (bricks && bricks->count(*id) == 0) report.row(i, "unknown brick id " + inQuotes(*id));
    // The tutorial expects its own brick as the very first brick of the first run; plain
    // bricks may repeat, but a second tutorial brick would wait for steps that never come.
    const bool tutorialKind = contains(*id, "tutorial");
    if (i == 0 && !tutorialKind) {
      report.row(i, "the first row must be the tutorial brick (an id containing \"tutorial\")");
    } else if (i > 0 && tutorialKind) {
      report.row(i, "only the first row may be a tutorial brick");
    }
  }
}

void checkSessions(const std::filesystem::path& assetsDir, const std::optional<std::set<std::string>>& bricks,
                   std::vector<DataProblem>& out) {
  FileReport report(out, "config/sessions.json");
  const auto table = loadArray(assetsDir / "config" / "sessions.json", report);
  if (!table) return;

  UniqueIds unique(": only the first one counts");
  for (std::size_t i = 0; i < table->size(); ++i) {
    const json& row = (*table)[i];
    if (row.is_null()) continue;
    checkRow<SessionRow>(row, i, report);
    const auto id = stringAt(row, "id");
    if (id) {
      if (bricks && bricks->count(*id) == 0) report.row(i, "unknown brick id " + inQuotes(*id));
      unique.add(*id, i, report);
    }
    const auto needed = integerAt(row, "needed_sessions");
    if (needed && *needed < 0) report.row(i, "'needed_sessions' must be 0 or more");
  }
}

void checkTranslations(const std::filesystem::path& assetsDir, std::vector<DataProblem>& out) {
  FileReport report(out, "locale/translations.json");
  const auto table = loadArray(assetsDir / "locale" / "translations.json", report);
  if (!table) return;

  UniqueIds unique("");
  for (std::size_t i = 0; i < table->size(); ++i) {
    const json& row = (*table)[i];
    if (row.is_null()) continue;

    for (const auto& [name, value] : row.items()) {
      bool isLanguage = false;
      for (std::string_view code : kLanguages) isLanguage = isLanguage || code == name;
      if (name != "id" && !isLanguage) report.row(i, "unknown key " + keyName(name) + " (not a language of the game)");
    }
    const auto idMember = row.find("id");
    if (idMember == row.end()) {
      report.row(i, "missing key 'id'");
    } else if (!idMember->is_string()) {
      report.row(i, "'id' must be a string");
    } else if (idMember->get<std::string>().empty()) {
      report.row(i, "'id' must not be empty");
    } else {
      unique.add(idMember->get<std::string>(), i, report);
    }
    // A missing language would quietly show English; an empty one shows nothing at all.
    for (std::string_view code : kLanguages) {
      const auto text = row.find(code);
      if (text == row.end()) {
        report.row(i, "missing " + keyName(code) + " text");
      } else if (!text->is_string()) {
        report.row(i, keyName(code) + " must be a string");
      } else if (text->get<std::string>().empty()) {
        report.row(i, "empty " + keyName(code) + " text");
      } else if (const std::size_t length = characters(text->get_ref<const std::string&>()); length > kLongestText) {
        report.row(i, keyName(code) + " text is " + std::to_string(length) + " characters long, more than the " +
                          std::to_string(kLongestText) + " any label shows");
      }
    }
  }
  for (std::string_view id : kTextIdsAskedByCode) {
    if (!unique.has(std::string(id))) report.whole("missing the id " + inQuotes(id) + " that the code asks for");
  }
  // The numbered titles are drawn from 1 up to a bound, so a gap shows an empty title.
  for (std::string_view family : kNumberedTextIds) {
    int highest = 0;
    for (int n = 1; n <= 99; ++n)
      if (unique.has(std::string(family) + std::to_string(n))) highest = n;
    for (int n = 1; n < highest; ++n) {
      const std::string id = std::string(family) + std::to_string(n);
      if (!unique.has(id)) {
        report.whole("missing the id " + inQuotes(id) + " below " +
                     inQuotes(std::string(family) + std::to_string(highest)) + ": a numbered title would show nothing");
      }
    }
  }
}

}  // namespace

std::vector<DataProblem> checkGameData(const std::filesystem::path& assetsDir,
                                       const std::function<bool(const std::string& brickId)>& hasTemplate) {
  std::vector<DataProblem> problems;
  const auto bricks = checkBricks(assetsDir, hasTemplate, problems);
  checkGlobal(assetsDir, problems);
  checkLevelTable<MilestoneRow>(assetsDir, "milestones", "target_milestone", "distance", problems);
  checkLevelTable<HeroLevelRow>(assetsDir, "herolevel", "level", "needed_bricks", problems);
  checkTutorial(assetsDir, bricks, problems);
  checkSessions(assetsDir, bricks, problems);
  checkTranslations(assetsDir, problems);
  checkAppSettings(assetsDir, problems);
  return problems;
}

int runDataCheck(const std::filesystem::path& assetsDir,
                 const std::function<bool(const std::string& brickId)>& hasTemplate, std::ostream& out,
                 const std::vector<DataProblem>& moreProblems) {
  auto problems = checkGameData(assetsDir, hasTemplate);
  problems.insert(problems.end(), moreProblems.begin(), moreProblems.end());
  for (const auto& problem : problems) out << problem.line() << '\n';
  if (problems.empty()) {
    out << "game data in " << assetsDir.string() << ": no problems\n";
    return 0;
  }
  out << "game data in " << assetsDir.string() << ": " << problems.size()
      << (problems.size() == 1 ? " problem\n" : " problems\n");
  return 1;
}

}  // namespace game
