/*
 * Drifts a cloud to the right in endless passes, each starting at a random point of the start box;
 * the end of one tween begins the next.
 */
#include "screens/cloud_mover.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void CloudMover::onEnable() {
  if (placed_) {
    Pass();
    return;
  }
  placed_ = true;
  engine::Random& random = world().random();
  const float left = start.center.x - start.halfSize.x, right = start.center.x + start.halfSize.x;
  // The first placement may lie anywhere along the route, so the sky does not start empty.
  const float x = random.range(left, right + kDistance);
  const float y = random.range(start.center.y - start.halfSize.y, start.center.y + start.halfSize.y);
  const float to = std::min(x + kDistance, right + kDistance);
  transform().setPosition({x, y, transform().position().z});
  // The time shrinks with the distance left, which keeps the usual speed. Starting half of
  // kDistance past the right edge leaves half the way, so 60 seconds become 30.
  move(to, float(random.rangeInclusive(60, 79)) * (to - x) / kDistance);
}

void CloudMover::Pass() {
  engine::Random& random = world().random();
  const float x = random.range(start.center.x - start.halfSize.x, start.center.x + start.halfSize.x);
  const float y = random.range(start.center.y - start.halfSize.y, start.center.y + start.halfSize.y);
  transform().setPosition({x, y, transform().position().z});
  move(x + kDistance, float(random.rangeInclusive(60, 79)));
}

void CloudMover::move(float to, float seconds) {
  auto* tweens = world().findService<engine::TweensA>();
  if (!tweens) return;
  tweens->kill(transform());
  engine::Ref<CloudMover> self(this);
  tweens->moveX(transform(), to, seconds).setEase(engine::Ease::Linear).onComplete([self] {
    if (self && self->gameObject().activeInHierarchy()) self->Pass();
  });
}

}  // namespace game
