/*
 * Turns run events into calls on the play view and holds no state itself. Whether a pause is
 * allowed lives in the view, and the handlers here switch it along with the interface.
 */
#include "play/game_play_mediator.hpp"

#include "app/event_types.hpp"

namespace game {

void GamePlayMediator::onRegister() {
  listen(EventTypes::START_GAME, &GamePlayMediator::OnStartGame);
  listen(EventTypes::RELOAD_SCENE, &GamePlayMediator::OnReload);
  listen(EventTypes::Home, &GamePlayMediator::OnHome);
  listen(EventTypes::GAME_OVER, &GamePlayMediator::OnGameOver);
  listen(EventTypes::GAMEOVER_ANIMATION_FINISHED, &GamePlayMediator::OnGameOverAnimationFinished);
  listen(EventTypes::TUTORIAL_SWIPE_DOWN_DONE, &GamePlayMediator::OnTutorialDone);
}

void GamePlayMediator::OnStartGame() {
  view->ShowGameStarter();
  view->ShowClouds();
}

void GamePlayMediator::OnReload() {
  // Hiding first clears the view's back-key and pause flags; showing then allows pausing again.
  view->HideGameStarter();
  view->ShowGameStarter();
  view->ShowClouds();
}

void GamePlayMediator::OnHome() {
  view->HideGameStarter();
  view->ShowClouds();
}

void GamePlayMediator::OnGameOver() {
  // This also stops the back key from pausing, not just the button from showing.
  view->TogglePauseButton(false);
  view->HideClouds();
}

void GamePlayMediator::OnGameOverAnimationFinished() { view->ToggleUI(false); }

void GamePlayMediator::OnTutorialDone() { view->TogglePauseButton(true); }

}  // namespace game
