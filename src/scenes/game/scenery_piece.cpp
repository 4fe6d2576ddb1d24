#include "scenes/game/game_scene.hpp"

namespace scenes {

void buildScenery(GameScene&) {}

}  // namespace scenes
