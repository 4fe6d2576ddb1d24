// Brings the baby in for the mud game, lets it cheer and go when the villain is beaten, sends it
// away at once when the villain escapes or the run ends, and turns the end of its cheer into
// "RESET_CAM_POS".
#pragma once

#include "framework/mediator.hpp"
#include "opponents/baby_character_view.hpp"

namespace game {

class BabyCharacterMediator : public fw::Mediator<BabyCharacterView> {
 public:
  void onRegister() override;

 private:
  void onBabyGameStarted();
  void onBabyGameEnded();
  void OnGameOver();
  void onViewBabyGameEnded();
};

}  // namespace game
