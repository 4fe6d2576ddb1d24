/*
 * Showing and hiding both kill the transform's running tween first, so the two never pull at the
 * scale together.
 */
#include "screens/start_button_animation.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void StartButtonAnimation::OnShowAnimation() {
  auto* tweens = world().findService<engine::TweensB>();
  // The pop-in grows from 0 to the scale found here, which a finished hide has left at 0.
  transform().setLocalScale(engine::Vec3::one());
  if (!tweens) return;
  tweens->kill(transform());
  tweens->scale(transform(), 0.0f, showDuration).from().setDelay(showDelay).setEase(engine::Ease::OutBack);
}

void StartButtonAnimation::OnHideAnimation() {
  auto* tweens = world().findService<engine::TweensB>();
  if (!tweens) return;
  tweens->kill(transform());
  tweens->scale(transform(), 0.0f, hideDuration).setEase(engine::Ease::Linear);
}

}  // namespace game
