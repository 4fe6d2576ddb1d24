// The two one-time tip cards at the start of the second and third runs: "build wider" when one
// run is finished, "build slower" when two are. A card is chosen 0.7 s into the run, its flag is
// cleared and saved at once, and game time stops until the card is closed (its button or the
// back key).
#pragma once

#include "engine/core/object.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/routine.hpp"
#include "framework/view.hpp"

namespace engine {
class AudioSource;
}

namespace game {

struct UserState;
class StorageService;

class TipsView : public fw::View {
 public:
  static constexpr float TIP_DELAY = 0.7f;         ///< seconds of game time from the run start
  static constexpr float ENTER_TIME_SCALE = 0.1f;  ///< game time runs this slow while the card enters
  static constexpr float ENTER_SECONDS = 0.1f;     ///< of game time (one second of real time)
  static constexpr float POP_SECONDS = 0.4f;       ///< the card's pop-in, real time

  engine::Ref<engine::GameObject> background;
  engine::Ref<engine::GameObject> buildWider;
  engine::Ref<engine::GameObject> buildSlower;
  engine::Ref<engine::AudioSource> showSound;   ///< the card slides in
  engine::Ref<engine::AudioSource> clickSound;  ///< the card is closed
  UserState* userState = nullptr;
  StorageService* storage = nullptr;
  bool showTip = false;

  /// At every run start: a card if this run's count of finished runs is due one.
  void ShowTip();
  /// The card's close button and the back key; ignored while no card is shown.
  void OnClose();
  /// Drops a tip still waiting for its 0.7 s: the run it was for has been left.
  void CancelPending();

  void update() override;

 private:
  engine::Routine ShowTipRoutine(int runCount);
};

}  // namespace game
