/*
 * Moves a menu character in and out and keeps it idling in between. Enabling starts the rise,
 * whose completion starts idleLoop; the loop draws states through NextIndex and runs on while
 * idleAllowed_ holds.
 */
#include "screens/character_animation.hpp"

#include "data/random_utils.hpp"
#include "engine/animation/animator.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "screens/screen_fit.hpp"

namespace game {

void CharacterAnimation::onEnable() {
  // Set again here because onDisable cleared it; otherwise idleLoop would end at its first check.
  idleAllowed_ = true;
  OnShowAnimation();
}

void CharacterAnimation::OnShowAnimation() {
  if (objectinitailPosition) {
    const engine::Vec3 at = objectinitailPosition->UpdatePosition();
    const float z = transform().position().z;
    transform().setPosition({at.x, at.y, z});
  }
  auto* tweens = world().findService<engine::TweensB>();
  if (!tweens) return;
  // Rises from 15 units below its place ("from": it jumps there at once and comes back).
  const float y = transform().localPosition().y;
  engine::Ref<CharacterAnimation> self(this);
  tweens->kill(transform());
  // A resting y of 2 runs from -13 back to 2. The character may be gone or inactive by then, so
  // the callback checks both.
  tweens->moveLocalY(transform(), y - 15, 0.5f).from().setDelay(0.3f).setEase(engine::Ease::OutQuad).onComplete([self] {
    if (self && self->gameObject().activeInHierarchy()) self->startRoutine(self->idleLoop());
  });
}

void CharacterAnimation::OnHideAnimation() {
  if (!gameObject().activeInHierarchy()) return;
  auto* tweens = world().findService<engine::TweensB>();
  if (!tweens) return;
  tweens->moveLocalX(transform(), transform().localPosition().x - 10, 0.2f).setEase(engine::Ease::OutQuad);
}

int CharacterAnimation::NextIndex() {
  const int index = RandomUtils::IndexOtherThan(world().random(), int(animationStateNames.size()), lastIndex_);
  if (index >= 0) lastIndex_ = index;
  return index;
}

engine::Routine CharacterAnimation::idleLoop() {
  while (idleAllowed_) {
    // Without an animator or a positive length the wait is one second, so the loop never spins
    // without pausing.
    const float wait = animator ? animator->currentStateLength() : 1.0f;
    co_await engine::WaitSeconds{wait > 0 ? wait : 1.0f};
    const int index = NextIndex();
    if (index < 0 || !animator) continue;
    const std::string& name = animationStateNames[size_t(index)];
    // Both flags are written each round, so at most one is true; "Intro2" clears idle1, and other
    // names clear both.
    animator->setBool("idle1", name == "Intro1");
    animator->setBool("idle2", name == "Intro2");
  }
}

}  // namespace game
