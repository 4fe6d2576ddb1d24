/*
 * Turns the player's profile into JSON text and back, and guards the file it is kept in. Load
 * fetches the text, Restore parses it into the profile the caller shares, and Save writes the
 * whole profile again. A failed read, or a damaged file that cannot be moved away, fills
 * `heldBecause_`; nothing here empties it again, so from then on Save refuses for as long as this
 * object lives.
 */
#include "data/storage_service.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>

#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"

namespace game {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Reads one member into `field` when present; false when it is present with the wrong type.
// Every number of the profile is a count (heights, finished runs), which the game never makes
// negative nor raises past the largest 32-bit number.
bool readCount(const json& object, const char* name, int32_t& field, std::string& why) {
  const auto it = object.find(name);
  if (it == object.end()) return true;
  // The library calls an unsigned number an integer too, so the unsigned case is tested first and
  // compared as uint64_t. 2147483647 fits; 2147483648, -1 and 3.0 do not.
  const bool fits = it->is_number_unsigned()  ? it->get<uint64_t>() <= uint64_t(INT32_MAX)
                    : it->is_number_integer() ? it->get<int64_t>() >= 0 && it->get<int64_t>() <= INT32_MAX
                                              : false;
  if (!fits) {
    why = std::string("'") + name + "' is not a whole number from 0 to " + std::to_string(INT32_MAX);
    return false;
  }
  // The range check above has to come first: it is what keeps this narrowing from changing the
  // value.
  field = int32_t(it->get<int64_t>());
  return true;
}

bool readBool(const json& object, const char* name, bool& field, std::string& why) {
  const auto it = object.find(name);
  if (it == object.end()) return true;
  // No conversion is tried: 0, 1 or "true" in the file is an error, not a flag.
  if (!it->is_boolean()) {
    why = std::string("'") + name + "' is not true or false";
    return false;
  }
  field = it->get<bool>();
  return true;
}

bool readString(const json& object, const char* name, std::string& field, std::string& why) {
  const auto it = object.find(name);
  if (it == object.end()) return true;
  if (!it->is_string()) {
    why = std::string("'") + name + "' is not a string";
    return false;
  }
  field = it->get<std::string>();
  return true;
}

bool readList(const json& object, const char* name, std::vector<std::string>& field, std::string& why) {
  const auto it = object.find(name);
  if (it == object.end()) return true;
  bool ok = it->is_array();
  // One entry of another type rejects the whole list, since converting it below would throw. An
  // empty list passes and replaces the default.
  if (ok)
    for (const auto& entry : *it) ok = ok && entry.is_string();
  if (!ok) {
    why = std::string("'") + name + "' is not a list of strings";
    return false;
  }
  field = it->get<std::vector<std::string>>();
  return true;
}

}  // namespace

std::string StorageService::Load() {
  engine::log::info("load settings from: " + folder_.pathOf(FILENAME));
  engine::FileRead file = folder_.read(FILENAME);
  switch (file.status) {
    case engine::FileRead::Status::Read: return std::move(file.text);
    // The normal first start, nothing gone wrong.
    case engine::FileRead::Status::Missing: engine::log::info("no profile yet: a new one is made"); return "";
    case engine::FileRead::Status::Failed: break;
  }
  // Only a file that is truly not there makes a first start; this one may hold a child's
  // whole progress and read fine next time.
  HoldSaves("the profile " + folder_.pathOf(FILENAME) + " cannot be read (" + file.error + ")");
  return "";
}

bool StorageService::Restore(const std::string& text, UserState& shared) {
  std::string why;
  // Parsing goes into a separate object, so an error halfway through the members cannot leave
  // `shared` half filled.
  std::optional<UserState> parsed = FromJson(text, &why);
  if (!parsed) {
    engine::log::warning("profile " + folder_.pathOf(FILENAME) + " is unreadable (" + why +
                         "); keeping it aside and starting a new profile");
    // After a successful move the name is free and saves go on as usual. After a failed one the
    // damaged file still has the profile's name, and the next save would replace it.
    if (!KeepAside()) HoldSaves("the unreadable profile " + folder_.pathOf(FILENAME) + " cannot be kept aside");
    return false;
  }
  shared = *parsed;
  return true;
}

bool StorageService::Save(const UserState& userState) {
  if (SavesHeld()) {
    if (!heldLogged_) engine::log::warning("profile not saved: " + heldBecause_);
    heldLogged_ = true;
    return false;
  }
  // A failed write sets no hold, so the next call tries again.
  if (folder_.writeText(FILENAME, ToJson(userState), syncToDisk_)) return true;
  engine::log::error("the profile could not be saved to " + folder_.pathOf(FILENAME));
  return false;
}

// `why` must not be empty, because SavesHeld tells a hold only by the text being there. A second
// call replaces the reason.
void StorageService::HoldSaves(const std::string& why) {
  heldBecause_ = why;
  engine::log::error(why + "; it is left untouched and the profile is not saved until the next start");
}

// Only the profile file goes: copies kept aside stay, a hold stays, and a later Save writes
// whatever profile it is given.
void StorageService::Reset() {
  if (folder_.exists(FILENAME)) folder_.remove(FILENAME);
}

bool StorageService::KeepAside() {
  // With nothing under the profile's name there is nothing to lose, which counts as success and
  // leaves saves allowed.
  if (!folder_.occupied(FILENAME)) return true;
  // An earlier damaged file is never overwritten: it may be the one worth looking at. Any
  // entry of the name (a folder too) counts as taken.
  for (int n = 1; n <= kMaxKeptAside; ++n) {
    // The first name has no number: n = 1 gives "user.json.corrupt", n = 2 gives
    // "user.json.corrupt.2", and the last one tried ends in ".20".
    const std::string target = n == 1 ? std::string(CORRUPT_FILENAME)
                                      : std::string(CORRUPT_FILENAME) + "." + std::to_string(n);
    if (folder_.occupied(target)) continue;
    // Only a taken name moves the search on. A rename that fails ends it, and the false result
    // makes Restore hold the saves.
    if (folder_.rename(FILENAME, target)) return true;
    engine::log::error("cannot keep the unreadable profile aside as " + folder_.pathOf(target));
    return false;
  }
  engine::log::error("cannot keep the unreadable profile aside: " + std::to_string(kMaxKeptAside) +
                     " damaged profiles are kept already");
  return false;
}

std::string StorageService::ToJson(const UserState& u) {
  // The ordered type keeps members as they are assigned below; plain `json` would sort them by
  // name. Each key must match its twin in FromJson: renamed on one side only, the value would
  // quietly fall back to its default at the next load.
  ordered_json j;
  j["currentHighscore"] = u.currentHighscore;
  j["prevOldHighscore"] = u.prevOldHighscore;
  j["language"] = u.language;
  j["unlockedIntroIds"] = u.unlockedIntroIds;
  j["availableBricks"] = u.availableBricks;
  j["soundIsOn"] = u.soundIsOn;
  j["isFirstSessionGamePlay"] = u.isFirstSessionGamePlay;
  j["isFirstSessionLottery"] = u.isFirstSessionLottery;
  j["isFirstSessionRhino"] = u.isFirstSessionRhino;
  j["isTutorialRhinoButton"] = u.isTutorialRhinoButton;
  j["isTutorialVillain"] = u.isTutorialVillain;
  j["isFirstTip"] = u.isFirstTip;
  j["isSecondip"] = u.isSecondip;
  j["haveExtraLive"] = u.haveExtraLive;
  j["sessions"] = u.sessions;
  j["gameStarts"] = u.gameStarts;
  // The dispenser reads "" as "no waiting brick"; null is never written.
  j["winningBrickId"] = u.winningBrickId.value_or("");
  // Ids are ASCII; replacing invalid UTF-8 keeps a damaged id from making the save throw.
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Members with unknown names are not looked at, and as ToJson writes only the ones it knows, they
// are gone after the next save.
std::optional<UserState> StorageService::FromJson(const std::string& text, std::string* whyNot) {
  std::string why;
  // The last argument turns exceptions off, so bad text comes back as a discarded value that is
  // tested below.
  const json object = json::parse(text, nullptr, false);
  UserState u;
  bool ok = true;
  if (object.is_discarded()) {
    why = "not valid JSON";
    ok = false;
  } else if (!object.is_object()) {
    why = "not a JSON object";
    ok = false;
  } else {
    // The chain stops at the first member that fails, so `why` names that one. The fields already
    // read are dropped along with `u`.
    ok = readCount(object, "currentHighscore", u.currentHighscore, why) &&
         readCount(object, "prevOldHighscore", u.prevOldHighscore, why) &&
         readString(object, "language", u.language, why) &&
         readList(object, "unlockedIntroIds", u.unlockedIntroIds, why) &&
         readList(object, "availableBricks", u.availableBricks, why) &&
         readBool(object, "soundIsOn", u.soundIsOn, why) &&
         readBool(object, "isFirstSessionGamePlay", u.isFirstSessionGamePlay, why) &&
         readBool(object, "isFirstSessionLottery", u.isFirstSessionLottery, why) &&
         readBool(object, "isFirstSessionRhino", u.isFirstSessionRhino, why) &&
         readBool(object, "isTutorialRhinoButton", u.isTutorialRhinoButton, why) &&
         readBool(object, "isTutorialVillain", u.isTutorialVillain, why) &&
         readBool(object, "isFirstTip", u.isFirstTip, why) && readBool(object, "isSecondip", u.isSecondip, why) &&
         readBool(object, "haveExtraLive", u.haveExtraLive, why) && readCount(object, "sessions", u.sessions, why) &&
         readCount(object, "gameStarts", u.gameStarts, why);
    if (ok) {
      std::string won;
      const auto it = object.find("winningBrickId");
      // Null is let through here because readString would refuse it as not a string. Missing and
      // null both leave `won` empty, so a loaded profile has a value in `winningBrickId` in every
      // case.
      if (it != object.end() && !it->is_null()) ok = readString(object, "winningBrickId", won, why);
      u.winningBrickId = won;
    }
  }
  if (!ok) {
    if (whyNot) *whyNot = why;
    return std::nullopt;
  }
  return u;
}

}  // namespace game
