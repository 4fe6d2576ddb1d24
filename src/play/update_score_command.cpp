/*
 * Compares one reported height with two stored maxima, each on its own.
 */
#include "play/update_score_command.hpp"

#include "app/event_types.hpp"
#include "data/game_model.hpp"
#include "data/user_state.hpp"

namespace game {

void UpdateScoreCommand::inject(fw::Injector& in) {
  gameModel_ = &in.get<GameModel>();
  userState_ = &in.get<UserState>();
}

void UpdateScoreCommand::execute() {
  const int height = payload().integer();
  if (userState_->currentHighscore < height) {
    userState_->currentHighscore = height;
    // Sent after the new value is stored; a height equal to the highscore sends nothing.
    dispatcher().dispatch(EventTypes::NEW_HIGHSCORE, height);
  }
  if (gameModel_->currentHight < height) gameModel_->currentHight = height;
}

}  // namespace game
