#include "scenes/game/game_scene.hpp"

namespace scenes {

void buildTower(GameScene&) {}

}  // namespace scenes
