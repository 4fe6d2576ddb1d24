/*
 * Runs a throw as a chain of timed routines: one reports the freeze, the other plays the sound,
 * flies the character out of view, reports again and brings it back. Both reports go out through
 * the view's dispatcher. The resting place taken on activation is what the return and Hide rely
 * on.
 */
#include "opponents/mud_thrower_view.hpp"

#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void MudThrowerView::start() {
  // Waits inactive until the bucket character view picks it, unless it was picked already.
  if (!keepShown_) gameObject().setActive(false);
}

void MudThrowerView::onEnable() {
  // A zero vector means "not taken yet", so later activations keep the first resting place, even
  // if the character is elsewhere by then.
  if (_initialPosition == engine::Vec3{}) _initialPosition = transform().localPosition();
  _audio = gameObject().getComponentInChildren<engine::AudioSource>(true);
}

void MudThrowerView::PullMud() {
  if (engine::Animator* a = animator.get()) a->setTrigger(kAttackTrigger);
  startRoutine(FreezBricks());
  startRoutine(WaitToHide());
}

void MudThrowerView::Hide() {
  stopAllRoutines();
  // The flight is ended before the position is reset, as a running tween would move the character
  // away again.
  flight_.kill();
  transform().setLocalPosition(_initialPosition);
  gameObject().setActive(false);
}

engine::Routine MudThrowerView::FreezBricks() {
  co_await engine::WaitSeconds{kFreezeAt};
  dispatcher().dispatch(kFreez);
}

engine::Routine MudThrowerView::WaitToHide() {
  co_await engine::WaitSeconds{kSoundAt};
  if (engine::AudioSource* audio = _audio.get()) audio->play();
  co_await engine::WaitSeconds{kFlightAfterSound};
  auto* tweens = world().findService<engine::TweensB>();
  // Without tween engine B the character jumps to its height and reports at once, so it is back
  // about 3.4 s into the throw, not 4.4 s.
  if (!tweens) {
    transform().setLocalPosition({_initialPosition.x, OUT_POSITION, _initialPosition.z});
    UpdataMilestonePosition();
    co_return;
  }
  flight_ = tweens->moveLocalY(transform(), OUT_POSITION, kFlightDuration).onComplete([this] {
    UpdataMilestonePosition();
  });
}

void MudThrowerView::UpdataMilestonePosition() {
  dispatcher().dispatch(kUpdatePosition);
  startRoutine(WaitToEnabled());
}

engine::Routine MudThrowerView::WaitToEnabled() {
  co_await engine::WaitSeconds{kBackAfterReport};
  transform().setLocalPosition(_initialPosition);
}

}  // namespace game
