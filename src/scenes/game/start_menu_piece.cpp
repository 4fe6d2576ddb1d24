#include "scenes/game/game_scene.hpp"

namespace scenes {

void buildStartMenu(GameScene&) {}

}  // namespace scenes
