/*
 * Restarts an endless slide on every enable and kills it on disable.
 */
#include "tutorial/finger_hint_motion.hpp"

#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void FingerHintMotion::onEnable() {
  // Placed before the service check, so a finger without tweens still rests at `from`.
  transform().setLocalPosition(from);
  auto* tweens = world().findService<engine::TweensB>();
  if (!tweens) return;
  tweens->kill(transform());
  tweens->moveLocal(transform(), to, seconds).setEase(engine::Ease::InOutQuad).setLoops(-1);
}

void FingerHintMotion::onDisable() {
  if (auto* tweens = world().findService<engine::TweensB>()) tweens->kill(transform());
}

}  // namespace game
