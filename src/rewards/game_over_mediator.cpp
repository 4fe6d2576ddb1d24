/*
 * Connects the game-over view to the rest of the game: it hands over the data and storage, opens
 * the view on the finished animation, and passes the view's own notifications on as game events.
 * On the way out the event is sent first and the screen is switched off after it.
 */
#include "rewards/game_over_mediator.hpp"

#include "app/event_types.hpp"
#include "data/game_model.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

void GameOverMediator::inject(fw::Injector& in) {
  view->gameModel = in.find<GameModel>();
  view->userState = userState_ = in.find<UserState>();
  view->storage = storage_ = in.find<StorageService>();
}

void GameOverMediator::onRegister() {
  listen(EventTypes::GAMEOVER_ANIMATION_FINISHED, &GameOverMediator::onAnimationFinished);
  listenTo(view->dispatcher(), GameOverView::SHOW_GAME_OVER_CHARACTER, &GameOverMediator::onShowCharacter);
  listenTo(view->dispatcher(), GameOverView::LOTTERY, &GameOverMediator::onLottery);
  listenTo(view->dispatcher(), GameOverView::HOME, &GameOverMediator::onHome);
}

void GameOverMediator::onAnimationFinished() {
  view->ShowHighscore();
  storage_->Save(*userState_);
}

// Raised from inside ShowHighscore, once the screen is active.
void GameOverMediator::onShowCharacter() { dispatch(EventTypes::EnableGameOverCharacter); }

void GameOverMediator::onLottery() {
  dispatch(EventTypes::SHOW_LOTTERY);
  // Deactivating runs the view's onDisable, which hides the background and clears the back key.
  view->gameObject().setActive(false);
}

void GameOverMediator::onHome() {
  dispatch(EventTypes::Home);
  view->gameObject().setActive(false);
}

}  // namespace game
