#include "tutorial/tutorial_power_bar_view.hpp"

namespace game {

void TutorialPowerBarView::onAwake() {
  if (engine::GameObject* f = finger.get()) f->setActive(false);
}

bool TutorialPowerBarView::OtherHandShown() const {
  const engine::GameObject* h = otherHand.get();
  return h && h->activeInHierarchy();
}

void TutorialPowerBarView::update() {
  engine::GameObject* f = finger.get();
  if (f && f->activeSelf() && OtherHandShown()) f->setActive(false);
  const engine::GameObject* s = shine.get();
  if (loopRunning_ || !s || !s->activeInHierarchy() || (f && f->activeSelf())) return;
  loopRunning_ = true;
  startRoutine(PressLoop());
}

// Its routine stops with the deactivation; a later activation may start it again. The finger
// goes with it: left shown, it would point at the button all through the next run.
void TutorialPowerBarView::onDisable() {
  loopRunning_ = false;
  if (engine::GameObject* f = finger.get()) f->setActive(false);
}

engine::Routine TutorialPowerBarView::PressLoop() {
  for (;;) {
    co_await engine::WaitSeconds{kHiddenSeconds};
    if (engine::GameObject* f = finger.get(); f && !OtherHandShown()) f->setActive(true);
    co_await engine::WaitSeconds{kShownSeconds};
    if (engine::GameObject* f = finger.get()) f->setActive(false);
  }
}

}  // namespace game
