/*
 * Links the pause screen with the game's events and hands it the data it needs to reset a run.
 * Game events hide the screen or its button, and the view's own notifications go out as game-wide
 * ones.
 */
#include "screens/pause_mediator.hpp"

#include "app/event_types.hpp"
#include "data/config_service.hpp"
#include "data/game_model.hpp"

namespace game {

// The view tolerates null for either: without a model its reset stops early, without a config the
// lives are not refilled from the settings.
void PauseMediator::inject(fw::Injector& in) {
  view->gameModel = in.find<GameModel>();
  view->config = in.find<ConfigService>();
}

void PauseMediator::onRegister() {
  view->Init();
  listen(EventTypes::START_GAME, &PauseMediator::OnGameStarted);
  listen(EventTypes::COUNT_UP_DONE, &PauseMediator::OnCountUpDone);
  listenTo(view->dispatcher(), PauseView::OnRestartGame, &PauseMediator::OnRestartGame);
  listenTo(view->dispatcher(), PauseView::OnClickHome, &PauseMediator::OnClickHome);
}

// Hide leaves the time scale alone and does nothing while the view is leaving for the rewards
// scene.
void PauseMediator::OnGameStarted() { view->Hide(); }

void PauseMediator::OnCountUpDone() {
  if (auto* button = view->pauseButton.get()) button->setActive(false);
}

void PauseMediator::OnRestartGame() { dispatch(EventTypes::RELOAD_SCENE); }

void PauseMediator::OnClickHome() { dispatch(EventTypes::Home); }

}  // namespace game
