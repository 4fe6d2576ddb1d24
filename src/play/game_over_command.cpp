/*
 * Raises the session count through countUp, then saves the user state, so the save holds the new
 * count.
 */
#include "play/game_over_command.hpp"


#include "data/counter.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"

namespace game {

void GameOverCommand::inject(fw::Injector& in) {
  user_ = &in.get<UserState>();
  storage_ = &in.get<StorageService>();
}

void GameOverCommand::execute() {
  user_->sessions = countUp(user_->sessions);
  storage_->Save(*user_);
}

}  // namespace game
