#include "opponents/fly.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void Fly::start() {
  if (world().random().value() < percentageWillDie) {
    isDead = true;
    gameObject().setActive(false);
    world().destroy(gameObject());
    return;
  }
  // A fly on the interface moves its anchored position, which is its local position here.
  startPosition = transform().localPosition();
  ChooseTarget();
}

float Fly::distanceToTarget() const { return engine::distance(transform().localPosition().xy(), newPosition.xy()); }

void Fly::ChooseTarget() {
  engine::Random& random = world().random();
  const float a = random.range(movingDistanceMinX, movingDistanceMaxX);
  const float b = random.range(movingDistanceMinY, movingDistanceMaxY);
  newPosition = startPosition + engine::Vec3{a, b, 0};
  newDistance = distanceToTarget();
  duration = speed > 0 ? newDistance / speed : 0;
  // The picture faces left: mirrored while it flies to the right, as it is otherwise.
  engine::Vec3 s = transform().localScale();
  const float width = std::fabs(s.x);
  s.x = newPosition.x > transform().localPosition().x ? -width : width;
  transform().setLocalScale(s);
}

void Fly::update() {
  if (isDead) return;
  if (distanceToTarget() < (isUI ? kCloseEnoughUI : kCloseEnough)) ChooseTarget();
  move_.kill();
  auto* tweens = world().findService<engine::TweensB>();
  if (!tweens || duration <= 0) {
    transform().setLocalPosition(newPosition);
    return;
  }
  move_ = tweens->moveLocal(transform(), newPosition, duration).setEase(engine::Ease::Linear);
}

void Fly::onDisable() { move_.kill(); }

}  // namespace game
