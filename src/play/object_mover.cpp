/*
 * Places an object outright or moves it by tween, keeping its z. Both ways first kill the tweens
 * on its transform, so an older move cannot drag it away from the new place.
 */
#include "play/object_mover.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void ObjectMover::SetPosition(float x, float y) {
  CancelMove();
  transform().setPosition({x, y, transform().position().z});
}

void ObjectMover::CancelMove() {
  if (auto* tweens = world().findService<engine::TweensB>()) tweens->kill(transform());
}

float ObjectMover::MoveTo(float x, float y, float delay) {
  CancelMove();
  const engine::Vec3 from = transform().position();
  const engine::Vec3 to{x, y, from.z};
  auto* tweens = world().findService<engine::TweensB>();
  // Testing the speed here also keeps zero out of the division below.
  if (speed <= 0 || !tweens) {
    engine::log::warning("ObjectMover: cannot move without a speed and tweens; placed at the target");
    transform().setPosition(to);
    return 0;
  }
  // At the default speed of 5, a distance of 10 takes 2 seconds; the returned duration leaves out
  // the delay.
  const float duration = engine::distance(from, to) / speed;
  tweens->move(transform(), to, duration).setEase(engine::Ease::InOutQuad).setDelay(delay);
  return duration;
}

}  // namespace game
