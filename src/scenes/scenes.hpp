// Every scene of the game, registered by name, and the object templates they use.
#pragma once

#include <span>

#include "scenes/scene_table.hpp"

namespace engine {
class World;
}

namespace scenes {

/// Registers every row of the scene table, then `extra` (a test's own screen), and the
/// object templates.
void registerAll(engine::World& world, std::span<const SceneRow> extra = {});

}  // namespace scenes
