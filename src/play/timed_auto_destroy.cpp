/*
 * Turns the delay into a fixed deadline on the game clock in start, then tests it at each physics
 * step.
 */
#include "play/timed_auto_destroy.hpp"

#include "engine/scene/world.hpp"

namespace game {

void TimedAutoDestroy::start() {
  if (secondsUntilRemove > 0) _killTimeStamp = world().clock().time + secondsUntilRemove;
}

void TimedAutoDestroy::fixedUpdate() {
  if (world().clock().time > _killTimeStamp && !gameObject().destroyScheduled()) world().destroy(gameObject());
}

}  // namespace game
