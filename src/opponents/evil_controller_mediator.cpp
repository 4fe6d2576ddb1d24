/*
 * Unpacks the event's point and passes it to the view, which makes all the choices itself.
 */
#include "opponents/evil_controller_mediator.hpp"

#include "app/event_types.hpp"

namespace game {

void EvilControllerMediator::onRegister() {
  listen(EventTypes::TriggerVillain, &EvilControllerMediator::onTriggerVillain);
}

void EvilControllerMediator::onTriggerVillain(const fw::Event& event) { view->ShowEvilcharacter(event.data.vector()); }

}  // namespace game
