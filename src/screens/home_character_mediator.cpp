/*
 * Wires three game-wide events to the view; onHide takes no event, so arrival at any camera target
 * hides the character.
 */
#include "screens/home_character_mediator.hpp"

#include "app/event_types.hpp"

namespace game {

void HomeCharacterMediator::onRegister() {
  listen(EventTypes::Home, &HomeCharacterMediator::onHome);
  listen(EventTypes::START_GAME, &HomeCharacterMediator::onHide);
  listen(EventTypes::CameraArrivedToTarget, &HomeCharacterMediator::onHide);
}

}  // namespace game
