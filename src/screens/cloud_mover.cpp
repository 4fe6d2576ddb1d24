/*
 * Keeps a cloud in a loop: enabling it picks a random start point, a tween carries it along x, and
 * the tween's completion begins the next pass.
 */
#include "screens/cloud_mover.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void CloudMover::onEnable() { Pass(); }

void CloudMover::Pass() {
  engine::Random& random = world().random();
  const float x = random.range(start.center.x - start.halfSize.x, start.center.x + start.halfSize.x);
  const float y = random.range(start.center.y - start.halfSize.y, start.center.y + start.halfSize.y);
  transform().setPosition({x, y, transform().position().z});
  // Only x is tweened, so the random y holds for the whole pass: a cloud placed at x = 5 ends at
  // 45.
  move(x + kDistance, float(random.rangeInclusive(60, 79)));
}

void CloudMover::move(float to, float seconds) {
  auto* tweens = world().findService<engine::TweensA>();
  if (!tweens) return;
  // Enabling the cloud again in mid-pass must not leave an older tween pulling on the same
  // transform.
  tweens->kill(transform());
  engine::Ref<CloudMover> self(this);
  tweens->moveX(transform(), to, seconds).setEase(engine::Ease::Linear).onComplete([self] {
    // An inactive cloud ends the loop here; onEnable starts it again.
    if (self && self->gameObject().activeInHierarchy()) self->Pass();
  });
}

}  // namespace game
