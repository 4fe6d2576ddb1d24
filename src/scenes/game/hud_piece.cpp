#include "scenes/game/game_scene.hpp"

namespace scenes {

void buildHud(GameScene&) {}

}  // namespace scenes
