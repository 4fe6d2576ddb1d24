/*
 * Fills the view's two pointers from the injector; the view tests both before using them.
 */
#include "screens/sound_button_mediator.hpp"

#include "data/storage_service.hpp"
#include "data/user_state.hpp"

namespace game {

void SoundButtonMediator::inject(fw::Injector& in) {
  view->userState = in.find<UserState>();
  view->storage = in.find<StorageService>();
}

}  // namespace game
