/*
 * A new run and a restart share one handler, so both draw the mud thrower afresh.
 */
#include "opponents/bucket_character_mediator.hpp"

#include "app/event_types.hpp"

namespace game {

void BucketCharacterMediator::onRegister() {
  listen(EventTypes::PicMudThrower, &BucketCharacterMediator::onPick);
  listen(EventTypes::RELOAD_SCENE, &BucketCharacterMediator::onPick);
}

void BucketCharacterMediator::onPick() { view->GenerateRandomBaby(); }

}  // namespace game
