#include "play/deduct_life_command.hpp"

#include <algorithm>

#include "app/event_types.hpp"
#include "data/game_model.hpp"

namespace game {

void DeductLifeCommand::inject(fw::Injector& in) { model_ = &in.get<GameModel>(); }

void DeductLifeCommand::execute() {
  const int before = model_->currentLives;
  model_->oldLives = before;
  model_->currentLives = std::max(before - 1, 0);
  // With no life left nothing more happens: bricks still falling after the run cost nothing.
  if (before == 1) dispatcher().dispatch(EventTypes::GAME_OVER);
}

}  // namespace game
