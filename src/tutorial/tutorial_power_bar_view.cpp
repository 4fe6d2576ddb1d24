/*
 * Polls for the shine on each update and starts one endless press routine, guarded by a flag
 * against a second.
 */
#include "tutorial/tutorial_power_bar_view.hpp"

namespace game {

void TutorialPowerBarView::onAwake() {
  if (engine::GameObject* f = finger.get()) f->setActive(false);
}

void TutorialPowerBarView::update() {
  const engine::GameObject* s = shine.get();
  const engine::GameObject* f = finger.get();
  // A finger that is already active also holds the loop back.
  if (loopRunning_ || !s || !s->activeInHierarchy() || (f && f->activeSelf())) return;
  loopRunning_ = true;
  startRoutine(PressLoop());
}

// Its routine stops with the deactivation; a later activation may start it again.
void TutorialPowerBarView::onDisable() { loopRunning_ = false; }

engine::Routine TutorialPowerBarView::PressLoop() {
  for (;;) {
    co_await engine::WaitSeconds{kHiddenSeconds};
    // The reference is read anew after each wait, since the finger may have been destroyed
    // meanwhile.
    if (engine::GameObject* f = finger.get()) f->setActive(true);
    co_await engine::WaitSeconds{kShownSeconds};
    if (engine::GameObject* f = finger.get()) f->setActive(false);
  }
}

}  // namespace game
