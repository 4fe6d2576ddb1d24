/*
 * Stateless helpers for hovering things: the caller keeps the centre, the target and the tween
 * handle, and calls KeepMovingLocal every frame.
 */
#include "opponents/hover.hpp"

#include "engine/random/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game::hover {

// The result keeps the centre's z, so the drift stays in the picture's plane.
engine::Vec3 Target(engine::Random& random, engine::Vec3 centre, float minX, float maxX, float minY, float maxY) {
  const float a = random.range(minX, maxX);
  const float b = random.range(minY, maxY);
  return centre + engine::Vec3{a, b, 0};
}

float FlatDistance(engine::Vec3 a, engine::Vec3 b) { return engine::distance(a.xy(), b.xy()); }

void KeepMovingLocal(engine::Transform& transform, engine::Vec3 to, float speed, engine::TweenHandle& move) {
  if (move) return;
  auto* tweens = transform.gameObject().world().findService<engine::TweensB>();
  const float seconds = speed > 0 ? FlatDistance(transform.localPosition(), to) / speed : 0;
  // A target already reached in x and y also gives 0 seconds and is set directly; 6 units at speed
  // 3 give 2 seconds.
  if (!tweens || seconds <= 0) {
    transform.setLocalPosition(to);
    return;
  }
  move = tweens->moveLocal(transform, to, seconds).setEase(engine::Ease::Linear);
}

}  // namespace game::hover
