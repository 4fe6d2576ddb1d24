/*
 * Keeps the power bar hint until the first rhino spawn or baby game start, then records in the
 * profile that it is done and removes it.
 */
#include "tutorial/tutorial_power_bar_mediator.hpp"

#include "app/event_types.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/scene/world.hpp"

namespace game {

// Must run before onRegister, which reads the profile without a null test.
void TutorialPowerBarMediator::inject(fw::Injector& in) {
  userState_ = &in.get<UserState>();
  storage_ = &in.get<StorageService>();
}

void TutorialPowerBarMediator::onRegister() {
  if (!userState_->isFirstSessionRhino) {
    view->world().destroy(view->gameObject());
    return;
  }
  listen(EventTypes::SPAWN_RHINO, &TutorialPowerBarMediator::onHintDone);
  // The child has used the bar: the hint has done its job.
  listen(EventTypes::BabyGameStarted, &TutorialPowerBarMediator::onHintDone);
}

void TutorialPowerBarMediator::onHintDone() {
  // Either event ends the hint, so both subscriptions go at once and the other event cannot run
  // this again on a destroyed view.
  stopListening(EventTypes::SPAWN_RHINO, &TutorialPowerBarMediator::onHintDone);
  stopListening(EventTypes::BabyGameStarted, &TutorialPowerBarMediator::onHintDone);
  userState_->isFirstSessionRhino = false;
  storage_->Save(*userState_);
  view->world().destroy(view->gameObject());
}

}  // namespace game
