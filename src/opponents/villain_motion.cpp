/*
 * Drifts an object about the place it had when the component was enabled, so whoever enables it
 * must have put it there first.
 */
#include "opponents/villain_motion.hpp"

#include "engine/scene/world.hpp"
#include "opponents/hover.hpp"

namespace game {

void VillainMotion::onEnable() {
  startPosition = transform().localPosition();
  PositionChange();
}

void VillainMotion::onDisable() { move_.kill(); }

float VillainMotion::distanceToTarget() const { return hover::FlatDistance(transform().localPosition(), newPosition); }

void VillainMotion::PositionChange() {
  newPosition = hover::Target(world().random(), startPosition, movingDistanceMinX, movingDistanceMaxX,
                              movingDistanceMinY, movingDistanceMaxY);
  newDistance = distanceToTarget();
  // 1.5 units at speed 3 give 0.5 s.
  duration = speed > 0 ? newDistance / speed : 0;
}

void VillainMotion::update() {
  if (distanceToTarget() < kCloseEnough) {
    PositionChange();
    // With the old move ended, KeepMovingLocal starts one to the new target in this same frame.
    move_.kill();
  }
  hover::KeepMovingLocal(transform(), newPosition, speed, move_);
}

}  // namespace game
