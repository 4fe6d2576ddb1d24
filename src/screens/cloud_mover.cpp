#include "screens/cloud_mover.hpp"

#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void CloudMover::Pass() {
  engine::Random& random = world().random();
  const float x = random.range(start.center.x - start.halfSize.x, start.center.x + start.halfSize.x);
  const float y = random.range(start.center.y - start.halfSize.y, start.center.y + start.halfSize.y);
  const float z = transform().position().z;
  transform().setPosition({x, y, z});
  auto* tweens = world().findService<engine::TweensA>();
  if (!tweens) return;
  tweens->kill(transform());
  const float seconds = float(random.rangeInclusive(60, 79));
  engine::Ref<CloudMover> self(this);
  tweens->moveX(transform(), x + kDistance, seconds).setEase(engine::Ease::Linear).onComplete([self] {
    if (self && self->gameObject().activeInHierarchy()) self->Pass();
  });
}

}  // namespace game
