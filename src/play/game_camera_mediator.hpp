// Moves the play camera on the run's events and turns the end of the game-over zoom into
// "GAMEOVER_ANIMATION_FINISHED".
#pragma once

#include "framework/mediator.hpp"
#include "play/game_camera_view.hpp"

namespace game {

struct GameModel;

class GameCameraMediator : public fw::Mediator<GameCameraView> {
 public:
  void inject(fw::Injector& in) override;
  void onRegister() override;

 private:
  void onUpdateScore(const fw::Event& event);
  void onBrickDropped(const fw::Event& event);
  void onCameraDefault();
  void onGameOver();
  void onAnimationFinishedShared();
  void onReset();
  void onAnimationFinished();

  GameModel* gameModel_ = nullptr;
};

}  // namespace game
