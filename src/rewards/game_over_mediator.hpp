// Opens the game-over screen when the game-over zoom has finished (and saves the profile once
// more); turns its notifications into "Enable_GameOver_Character", "SHOW_LOTTERY" and "Home".
#pragma once

#include "framework/mediator.hpp"
#include "rewards/game_over_view.hpp"

namespace game {

class GameOverMediator : public fw::Mediator<GameOverView> {
 public:
  void inject(fw::Injector& in) override;
  void onRegister() override;

 private:
  void onAnimationFinished();
  void onShowCharacter();
  void onLottery();
  void onHome();
  UserState* userState_ = nullptr;
  StorageService* storage_ = nullptr;
};

}  // namespace game
