#include "data/game_model.hpp"

namespace game {

void GameModel::Reset() {
  currentLives = 0;
  brickLevel = 1;
  currentHight = 0;
  // A new list rather than clear(): whoever kept the old one keeps its contents.
  allowedBricks = std::vector<std::string>{};
  brickCount = 0;
  heroMeterCount = 0;
  heroMeterFull = 1;
  heroMeterLevel = 1;
}

}  // namespace game
