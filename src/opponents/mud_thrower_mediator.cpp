/*
 * Links the mud thrower's view to the game's events in both directions, letting throws and
 * position reports through only while the character is active in the scene.
 */
#include "opponents/mud_thrower_mediator.hpp"

#include "app/event_types.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

void MudThrowerMediator::onRegister() {
  listen(EventTypes::PullMud, &MudThrowerMediator::onPullMud);
  listen(EventTypes::Home, &MudThrowerMediator::onHide);
  listen(EventTypes::GAME_OVER, &MudThrowerMediator::onHide);
  listen(EventTypes::RELOAD_SCENE, &MudThrowerMediator::onHide);
  listenTo(view->dispatcher(), MudThrowerView::kFreez, &MudThrowerMediator::onFreez);
  listenTo(view->dispatcher(), MudThrowerView::kUpdatePosition, &MudThrowerMediator::onUpdatePosition);
}

bool MudThrowerMediator::characterActive() const { return view->gameObject().activeInHierarchy(); }

void MudThrowerMediator::onPullMud() {
  if (characterActive()) view->PullMud();
}

// Needs no active check: Hide also puts an inactive character back in its resting place.
void MudThrowerMediator::onHide() { view->Hide(); }

// Passed on unchecked; Hide stops the routine that would send it.
void MudThrowerMediator::onFreez() { dispatch(EventTypes::FREEZE_ALL); }

void MudThrowerMediator::onUpdatePosition() {
  if (characterActive()) dispatch(EventTypes::UpdateMileStonePosition);
}

}  // namespace game
