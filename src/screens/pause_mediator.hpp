// Wires the pause screen to the game: hidden at first and whenever a run starts, restart and
// home announced as "RELOAD_SCENE" and "Home".
#pragma once

#include "framework/mediator.hpp"
#include "screens/pause_view.hpp"

namespace game {

class PauseMediator : public fw::Mediator<PauseView> {
 public:
  void inject(fw::Injector& injector) override;
  void onRegister() override;

 private:
  void OnGameStarted();
  void OnCountUpDone();
  void OnRestartGame();
  void OnClickHome();
};

}  // namespace game
