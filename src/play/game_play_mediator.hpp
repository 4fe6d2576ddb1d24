// Ties the play screen to the run's events: start, restart, home, game over, the end of the
// game-over zoom and the end of the tutorial.
#pragma once

#include "framework/mediator.hpp"
#include "play/game_play_view.hpp"

namespace game {

class GamePlayMediator : public fw::Mediator<GamePlayView> {
 public:
  void inject(fw::Injector& injector) override { view->inject(injector); }
  void onRegister() override;

 private:
  void OnStartGame();
  void OnReload();
  void OnHome();
  void OnGameOver();
  void OnGameOverAnimationFinished();
  void OnTutorialDone();
};

}  // namespace game
