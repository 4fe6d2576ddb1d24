// A sprite on a new scene object, for scene code: a child of `parent` named `name` at local
// position `at` (world units) that draws the art at `art` ("art/scenery/sun").
#pragma once

#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {
class SpriteRenderer;
}

namespace scenes {

/// `size` is the world size drawn at scale 1; `pivot` is 0..1 of
/// the picture from its lower-left corner.
engine::SpriteRenderer& spriteObject(engine::World& world, engine::GameObject& parent, const std::string& name,
                                     const std::string& art, engine::Vec3 at, engine::Vec2 size, int layer, int order,
                                     engine::Vec2 pivot = {0.5f, 0.5f});

}  // namespace scenes
