// Every scene of the game, registered by name, and the object templates they use.
#pragma once

namespace engine {
class World;
}

namespace scenes {

/// Registers the scenes "01_Init" ... "09_Credits" and the object templates.
void registerAll(engine::World& world);

}  // namespace scenes
