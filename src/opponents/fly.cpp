#include "opponents/fly.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "opponents/hover.hpp"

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

float Fly::distanceToTarget() const { return hover::FlatDistance(transform().localPosition(), newPosition); }

void Fly::ChooseTarget() {
  newPosition = hover::Target(world().random(), startPosition, movingDistanceMinX, movingDistanceMaxX,
                              movingDistanceMinY, movingDistanceMaxY);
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
  if (distanceToTarget() < (isUI ? kCloseEnoughUI : kCloseEnough)) {
    ChooseTarget();
    move_.kill();
  }
  hover::KeepMovingLocal(transform(), newPosition, speed, move_);
}

void Fly::onDisable() { move_.kill(); }

}  // namespace game
