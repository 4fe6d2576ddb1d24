#include "scenes/game/game_scene.hpp"

namespace scenes {

void buildPlayScreen(GameScene&) {}

}  // namespace scenes
