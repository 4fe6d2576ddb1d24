/*
 * Maps game events to the sleeping baby's two poses; the start and the pause of the baby game
 * share one handler, as both mean sleep.
 */
#include "opponents/sleeping_baby_mediator.hpp"

#include "app/event_types.hpp"

namespace game {

void SleepingBabyMediator::onRegister() {
  listen(EventTypes::TriggerVillain, &SleepingBabyMediator::onTriggerVillain);
  listen(EventTypes::BabyGameStarted, &SleepingBabyMediator::onSleep);
  listen(EventTypes::BabyGamePaused, &SleepingBabyMediator::onSleep);
}

void SleepingBabyMediator::onTriggerVillain() { view->Waving(); }
void SleepingBabyMediator::onSleep() { view->Sleep(); }

}  // namespace game
