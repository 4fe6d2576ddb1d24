/*
 * Passes game events to the villain's view and the view's notifications back to the game, and
 * keeps the tutorial flag in the user's saved state. The flag is read when the baby game starts
 * and cleared by the view's HideTutorial.
 */
#include "opponents/villain_mediator.hpp"

#include "app/event_types.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"

namespace game {

void VillainMediator::inject(fw::Injector& in) {
  // The pointers are used later without a null check, so inject must come before the first event.
  userState_ = &in.get<UserState>();
  storage_ = &in.get<StorageService>();
}

void VillainMediator::onRegister() {
  listen(EventTypes::BabyGameStarted, &VillainMediator::EnableTutorial);
  for (const char* event : {EventTypes::GAME_OVER, EventTypes::RELOAD_SCENE, EventTypes::Home})
    listen(event, &VillainMediator::OnGameOver);
  listenTo(view->dispatcher(), VillainView::BabyGameEnded, &VillainMediator::ViewOnBabyGameEnded);
  listenTo(view->dispatcher(), VillainView::BabyGamePaused, &VillainMediator::ViewOnBabyGamePaused);
  listenTo(view->dispatcher(), VillainView::HideTutorial, &VillainMediator::SaveUserState);
}

void VillainMediator::EnableTutorial() {
  // A player who has finished the tutorial has the flag cleared and sees no hand.
  if (userState_->isTutorialVillain) view->ToggleTutorialHand(true);
}

void VillainMediator::SaveUserState() {
  // Cleared before saving, so that the stored state and the running game agree.
  userState_->isTutorialVillain = false;
  storage_->Save(*userState_);
}

// The view goes with its object, and its scoped listeners with it; nothing arrives later.
void VillainMediator::OnGameOver(const fw::Event&) { view->DisableVillain(); }

void VillainMediator::ViewOnBabyGameEnded() { dispatch(EventTypes::BabyGameended); }

void VillainMediator::ViewOnBabyGamePaused() { dispatch(EventTypes::BabyGamePaused); }

}  // namespace game
