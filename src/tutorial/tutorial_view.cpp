/*
 * Shows the tutorial's hints with routines: the welcome raises the blocker and starts the timer
 * that makes it clickable, and a loop blinks the current step's finger. A click on the blocker
 * leads to the left finger; the later steps are called from outside. Those steps stop the running
 * routines before they hide the old finger and start the next.
 */
#include "tutorial/tutorial_view.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
void play(const engine::Ref<engine::AudioSource>& sound) {
  if (auto* s = sound.get()) s->play();
}
}  // namespace

void TutorialView::onAwake() { Reset(); }

void TutorialView::Init() {
  // Without this a second call would leave two welcomes running at once.
  Reset();
  startRoutine(Welcome());
}

void TutorialView::Reset() {
  stopAllRoutines();
  setActive(blocker, false);
  setActive(welcomeText, false);
  setActive(fingerLeft, false);
  setActive(fingerRight, false);
  setActive(fingerDown, false);
}

engine::Routine TutorialView::Welcome() {
  co_await engine::WaitSeconds{WELCOME_DELAY};
  setActive(blocker, true);
  setActive(welcomeText, true);
  play(stepSound);
  startRoutine(BecomeClickable());
}

// Once clickable the blocker stays so: a later welcome in the same scene takes a touch at once.
engine::Routine TutorialView::BecomeClickable() {
  co_await engine::WaitSeconds{CLICKABLE_DELAY};
  isBlockerClickable = true;
}

void TutorialView::OnBlockerClick() {
  if (!isBlockerClickable) return;
  setActive(blocker, false);
  setActive(welcomeText, false);
  ShowSwipeLeft();
}

// The finger is taken by value because the coroutine outlives the call that starts it.
engine::Routine TutorialView::FingerLoop(engine::Ref<engine::GameObject> finger) {
  for (;;) {
    co_await engine::WaitSeconds{FINGER_HIDDEN};
    setActive(finger, true);
    co_await engine::WaitSeconds{FINGER_SHOWN};
    setActive(finger, false);
  }
}

void TutorialView::StartFinger(const engine::Ref<engine::GameObject>& finger) {
  play(stepSound);
  startRoutine(FingerLoop(finger));
}

void TutorialView::ShowSwipeLeft() {
  dispatcher().dispatch(SWIPE_LEFT);
  StartFinger(fingerLeft);
  setActive(welcomeText, false);
}

void TutorialView::ShowSwipeRight() {
  stopAllRoutines();
  // The loop may have been stopped in its shown phase, which leaves the finger visible.
  setActive(fingerLeft, false);
  StartFinger(fingerRight);
}

void TutorialView::ShowSwipeDown() {
  stopAllRoutines();
  setActive(fingerRight, false);
  StartFinger(fingerDown);
}

void TutorialView::SwipeDownDone() {
  stopAllRoutines();
  setActive(fingerDown, false);
  play(doneSound);
}

void TutorialView::RemoveAll() { world().destroy(gameObject()); }

}  // namespace game
