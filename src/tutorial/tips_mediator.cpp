/*
 * Fills in the view's user state and storage, then turns app events into calls on the view; a new
 * run and a reloaded scene share one handler.
 */
#include "tutorial/tips_mediator.hpp"

#include "app/event_types.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"

namespace game {

void TipsMediator::inject(fw::Injector& in) {
  view->userState = in.find<UserState>();
  view->storage = in.find<StorageService>();
}

void TipsMediator::onRegister() {
  // The backdrop reference may be empty.
  if (auto* b = view->background.get()) b->setActive(false);
  listen(EventTypes::START_GAME, &TipsMediator::OnRunStart);
  listen(EventTypes::RELOAD_SCENE, &TipsMediator::OnRunStart);
  listen(EventTypes::Home, &TipsMediator::OnHome);
}

void TipsMediator::OnRunStart() { view->ShowTip(); }

void TipsMediator::OnHome() { view->CancelPending(); }

}  // namespace game
