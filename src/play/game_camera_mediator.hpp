// Moves the play camera on the run's events, keeps the picture of the whole tower in the album
// when the game-over zoom frames it, and turns the end of the zoom into
// "GAMEOVER_ANIMATION_FINISHED".
#pragma once

#include "framework/mediator.hpp"
#include "play/game_camera_view.hpp"

namespace game {

struct GameModel;
class TowerAlbum;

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
  void onTowerFramed();

  GameModel* gameModel_ = nullptr;
  TowerAlbum* album_ = nullptr;  // none in worlds without one (tests of the camera alone)
};

}  // namespace game
