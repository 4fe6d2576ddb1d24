// The profile file "user.json" in the data folder: read, restore, save (atomically) and delete.
// The stored text is compact JSON with the 17 members of UserState in field order, always all
// present. Reading takes members in any order and leaves missing ones at their constructor
// values, so older files still load.
#pragma once

#include <optional>
#include <string>

#include "data/user_state.hpp"

namespace engine {
class DataFolder;
}

namespace game {

class StorageService {
 public:
  static constexpr const char* FILENAME = "user.json";
  /// Where an unreadable profile is kept aside (numbered when one is already there).
  static constexpr const char* CORRUPT_FILENAME = "user.json.corrupt";

  explicit StorageService(engine::DataFolder& folder) : folder_(folder) {}

  /// At most this many damaged profiles are kept ("user.json.corrupt", ".2", ...).
  static constexpr int kMaxKeptAside = 20;

  /// The whole profile text, or "" when there is no file. A file that is there but cannot be
  /// read also gives "" (the game starts with a new profile in memory), but it is left as it
  /// is: saves are held for this launch and the reason is logged.
  std::string Load();
  /// Parses `text` into a fresh profile and copies it into `shared` (which every screen holds,
  /// so it is filled, never replaced). Text that is not a profile leaves `shared` untouched, is
  /// kept aside as "user.json.corrupt", logs a warning and returns false: make a new profile.
  /// When it cannot be kept aside, saves are held so that nothing is written over it.
  bool Restore(const std::string& text, UserState& shared);
  /// Replaces the file with the profile's JSON; false (error logged) when it cannot be written
  /// or saves are held.
  bool Save(const UserState& userState);
  /// True once this launch must not write the profile (a file it could not read or keep aside).
  bool SavesHeld() const { return !heldBecause_.empty(); }
  /// Deletes the file if there is one.
  void Reset();

  /// Whether a save waits for the data to reach the device (on by default; a crash right
  /// after a save then still finds it). Benchmarks turn it off to time the rest.
  void SetSyncToDisk(bool sync) { syncToDisk_ = sync; }

  /// The stored form: compact, members in field order, `winningBrickId` "" when it has no value.
  static std::string ToJson(const UserState& userState);
  /// A profile from stored text; nothing (and the reason in `whyNot`) when the text is not JSON,
  /// not an object, or a known member has the wrong type. Null or missing `winningBrickId`
  /// reads as "".
  static std::optional<UserState> FromJson(const std::string& text, std::string* whyNot = nullptr);

 private:
  bool KeepAside();
  void HoldSaves(const std::string& why);

  engine::DataFolder& folder_;
  bool syncToDisk_ = true;
  std::string heldBecause_;  // "" while saves may go ahead
  bool heldLogged_ = false;  // a held save is logged once, not at every save
};

}  // namespace game
