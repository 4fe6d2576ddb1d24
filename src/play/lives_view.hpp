// The hearts display: one heart per configured life plus a last slot for the extra life won in
// the lottery. In development mode (`--dev`) the keyboard key A ends the run at once.
#pragma once

#include <vector>

#include "engine/core/object.hpp"
#include "framework/view.hpp"
#include "play/heart.hpp"

namespace game {

struct GameModel;
struct UserState;

class LivesView : public fw::View {
 public:
  static constexpr const char* GAME_OVER = "GAME_OVER";  ///< notification of the shortcut

  std::vector<engine::Ref<Heart>> hearts;
  bool canGainLive = false;  ///< the extra life was granted in this run
  /// This run has ended: the shortcut ends a run once (cleared when the hearts show again).
  bool runOver = false;

  /// After a deduction: gives the extra life back on the first loss of a run with one waiting,
  /// then shows one full heart per life.
  void UpdateHearts(GameModel& model, const UserState& user);
  void SetAllActive();

  void onEnable() override;
  void update() override;
};

}  // namespace game
