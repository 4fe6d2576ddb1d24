/*
 * Switches the baby between two looks, each setting the particles, the turn and the animation
 * together.
 */
#include "opponents/sleeping_baby_view.hpp"

#include "opponents/vertical_turn.hpp"

namespace game {

void SleepingBabyView::onEnable() { Sleep(); }

void SleepingBabyView::Sleep() {
  if (engine::GameObject* z = sleepParticles.get()) z->setActive(true);
  // cos 180° is -1, so the sleeping baby is mirrored; Waving sets 0 to undo it.
  VerticalTurn::Of(gameObject()).setAngle(kAsleepTurn);
  if (engine::Animator* a = animator.get()) a->play(kSleepingState, 0);
}

void SleepingBabyView::Waving() {
  if (engine::GameObject* z = sleepParticles.get()) z->setActive(false);
  VerticalTurn::Of(gameObject()).setAngle(0);
  if (engine::Animator* a = animator.get()) a->play(kWavingState, 0);
}

}  // namespace game
