/*
 * Turns game events into calls on the baby's view, and the view's own notice that the cheer is
 * over into a game event.
 */
#include "opponents/baby_character_mediator.hpp"

#include "app/event_types.hpp"

namespace game {

void BabyCharacterMediator::onRegister() {
  listen(EventTypes::BabyGameStarted, &BabyCharacterMediator::onBabyGameStarted);
  listen(EventTypes::BabyGameended, &BabyCharacterMediator::onBabyGameEnded);
  // These remove the baby at once, without the cheer, so they do not lead to RESET_CAM_POS.
  for (const char* event :
       {EventTypes::GAME_OVER, EventTypes::RELOAD_SCENE, EventTypes::Home, EventTypes::BabyGamePaused})
    listen(event, &BabyCharacterMediator::OnGameOver);
  listenTo(view->dispatcher(), BabyCharacterView::BabyGameEnded, &BabyCharacterMediator::onViewBabyGameEnded);
}

void BabyCharacterMediator::onBabyGameStarted() { view->ShowBabay(); }
void BabyCharacterMediator::onBabyGameEnded() { view->HideBaby(); }
void BabyCharacterMediator::OnGameOver() { view->DeactivateBaby(); }
void BabyCharacterMediator::onViewBabyGameEnded() { dispatch(EventTypes::RESET_CAM_POS); }

}  // namespace game
