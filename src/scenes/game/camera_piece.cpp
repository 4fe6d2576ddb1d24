#include "scenes/game/game_scene.hpp"

namespace scenes {

void buildGameCamera(GameScene&) {}

}  // namespace scenes
