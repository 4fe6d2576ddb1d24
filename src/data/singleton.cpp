/*
 * Finds the holder that belongs to a world, and empties it.
 */
#include "data/singleton.hpp"

#include "engine/scene/world.hpp"

namespace game {

Singleton& Singleton::Of(engine::World& world) { return world.local<Singleton>(); }

void Singleton::ResetAll() { instances_ = {}; }

}  // namespace game
