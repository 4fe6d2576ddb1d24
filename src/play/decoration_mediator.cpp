/*
 * Routes four shared events to two view calls; game over and going home share one handler.
 */
#include "play/decoration_mediator.hpp"

#include "app/event_types.hpp"

namespace game {

void DecotarionMediator::onRegister() {
  listen(EventTypes::START_GAME, &DecotarionMediator::onStartGame);
  listen(EventTypes::RELOAD_SCENE, &DecotarionMediator::onReloadScene);
  listen(EventTypes::GAME_OVER, &DecotarionMediator::onHide);
  listen(EventTypes::Home, &DecotarionMediator::onHide);
}

void DecotarionMediator::onStartGame() { view->StartDecoration(); }

void DecotarionMediator::onReloadScene() {
  // Hiding has to come first, since the reverse order would clear the flyer just scheduled.
  view->HideDecoration();
  view->StartDecoration();
}

void DecotarionMediator::onHide() { view->HideDecoration(); }

}  // namespace game
