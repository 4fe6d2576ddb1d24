// The player's profile. The field order is the member order of the stored "user.json".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct UserState {
  int32_t currentHighscore = 0;               ///< best height including the run in progress, world units
  int32_t prevOldHighscore = 0;               ///< best height of finished runs
  std::string language = "de";                ///< two-letter code of the chosen interface language
  std::vector<std::string> unlockedIntroIds;  ///< special-brick intros already shown
  std::vector<std::string> availableBricks;   ///< brick ids the player owns
  bool soundIsOn = true;
  bool isFirstSessionGamePlay = true;
  bool isFirstSessionLottery = true;
  bool isFirstSessionRhino = true;
  bool isTutorialRhinoButton = true;
  bool isTutorialVillain = true;
  bool isFirstTip = true;
  bool isSecondip = true;
  bool haveExtraLive = false;
  int32_t sessions = 0;  ///< finished runs
  int32_t gameStarts = 0;
  /// The won brick the dispenser serves next; "" when none waits. A fresh object has no value
  /// until a profile is restored or made; it is saved as "" then.
  std::optional<std::string> winningBrickId;

  bool operator==(const UserState&) const = default;
};

}  // namespace game
