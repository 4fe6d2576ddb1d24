/*
 * Removes the weapon on its first contact with an object whose name EndsOn accepts.
 */
#include "opponents/evil_weapon.hpp"

#include "engine/physics2d/collision2d.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void EvilWeapon::onCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || !EndsOn(collision.gameObject->name())) return;
  // Several contacts may arrive before the removal happens; only the first schedules it.
  if (!gameObject().destroyScheduled()) world().destroy(gameObject());
}

}  // namespace game
