#include "opponents/villain_motion.hpp"

#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void VillainMotion::onEnable() {
  startPosition = transform().localPosition();
  PositionChange();
}

void VillainMotion::onDisable() { move_.kill(); }

float VillainMotion::distanceToTarget() const {
  return engine::distance(transform().localPosition().xy(), newPosition.xy());
}

void VillainMotion::PositionChange() {
  engine::Random& random = world().random();
  const float a = random.range(movingDistanceMinX, movingDistanceMaxX);
  const float b = random.range(movingDistanceMinY, movingDistanceMaxY);
  newPosition = startPosition + engine::Vec3{a, b, 0};
  newDistance = distanceToTarget();
  duration = speed > 0 ? newDistance / speed : 0;
}

void VillainMotion::update() {
  if (distanceToTarget() < kCloseEnough) PositionChange();
  move_.kill();
  auto* tweens = world().findService<engine::TweensB>();
  if (!tweens || duration <= 0) {
    transform().setLocalPosition(newPosition);
    return;
  }
  move_ = tweens->moveLocal(transform(), newPosition, duration).setEase(engine::Ease::Linear);
}

}  // namespace game
