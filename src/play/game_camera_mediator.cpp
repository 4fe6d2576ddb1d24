/*
 * Passes shared run events on to the camera view and carries the view's two private notifications
 * back out. On game over it hands the view the model's height; when the zoom frames the tower it
 * asks for a picture, and when the pause ends it dispatches the shared finished event. It listens
 * to that event itself, which brings the half-height back to the default.
 */
#include "play/game_camera_mediator.hpp"

#include "app/event_types.hpp"
#include "data/game_model.hpp"
#include "data/tower_album.hpp"
#include "play/brick.hpp"

namespace game {

void GameCameraMediator::inject(fw::Injector& in) {
  gameModel_ = &in.get<GameModel>();
  // find, unlike get, allows for a world without an album; onTowerFramed then asks for no picture
  // and the zoom finishes as usual.
  album_ = in.find<TowerAlbum>();
}

void GameCameraMediator::onRegister() {
  listen(EventTypes::UPDATE_SCORE, &GameCameraMediator::onUpdateScore);
  listen(EventTypes::BRICK_DROPPED, &GameCameraMediator::onBrickDropped);
  listen(EventTypes::RESET_CAM_POS, &GameCameraMediator::onCameraDefault);
  listen(EventTypes::BabyGamePaused, &GameCameraMediator::onCameraDefault);
  listen(EventTypes::GAME_OVER, &GameCameraMediator::onGameOver);
  listen(EventTypes::GAMEOVER_ANIMATION_FINISHED, &GameCameraMediator::onAnimationFinishedShared);
  listen(EventTypes::RELOAD_SCENE, &GameCameraMediator::onReset);
  listen(EventTypes::Home, &GameCameraMediator::onReset);
  listenTo(view->dispatcher(), GameCameraView::ON_ANIMATION_FINISHED, &GameCameraMediator::onAnimationFinished);
  listenTo(view->dispatcher(), GameCameraView::ON_TOWER_FRAMED, &GameCameraMediator::onTowerFramed);
}

void GameCameraMediator::onUpdateScore(const fw::Event& event) { view->MoveCamera(float(event.data.integer())); }

void GameCameraMediator::onBrickDropped(const fw::Event& event) {
  const Brick* brick = event.data.objectAs<Brick>();
  if (brick && brick->kind.isStinky) view->OnOpponent();
}

void GameCameraMediator::onCameraDefault() { view->OnCameraDefault(); }

void GameCameraMediator::onGameOver() { view->StartGameOverZoom(gameModel_->currentHight); }

// Sets the half-height at once, with no tween; the camera's y stays where the zoom left it.
void GameCameraMediator::onAnimationFinishedShared() { view->SetSize(GameCameraView::DEFAULT_SIZE); }

void GameCameraMediator::onReset() { view->Reset(); }

void GameCameraMediator::onAnimationFinished() { dispatch(EventTypes::GAMEOVER_ANIMATION_FINISHED); }

void GameCameraMediator::onTowerFramed() {
  if (!album_) return;
  // The run's facts as the zoom frames it; the picture comes a frame or two later.
  view->TakeTowerPicture([album = album_, height = gameModel_->currentHight, bricks = gameModel_->brickCount](
                             engine::Picture picture) { album->Keep(std::move(picture), height, bricks); });
}

}  // namespace game
