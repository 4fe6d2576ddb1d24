#include "tutorial/tutorial_view.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
void show(const engine::Ref<engine::GameObject>& object, bool active) {
  if (auto* o = object.get()) o->setActive(active);
}
void play(const engine::Ref<engine::AudioSource>& sound) {
  if (auto* s = sound.get()) s->play();
}
}  // namespace

void TutorialView::onAwake() { Reset(); }

void TutorialView::Init() {
  Reset();
  startRoutine(Welcome());
}

void TutorialView::Reset() {
  stopAllRoutines();
  show(blocker, false);
  show(welcomeText, false);
  show(fingerLeft, false);
  show(fingerRight, false);
  show(fingerDown, false);
}

engine::Routine TutorialView::Welcome() {
  co_await engine::WaitSeconds{WELCOME_DELAY};
  show(blocker, true);
  show(welcomeText, true);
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
  show(blocker, false);
  show(welcomeText, false);
  ShowSwipeLeft();
}

engine::Routine TutorialView::FingerLoop(engine::Ref<engine::GameObject> finger) {
  for (;;) {
    co_await engine::WaitSeconds{FINGER_HIDDEN};
    show(finger, true);
    co_await engine::WaitSeconds{FINGER_SHOWN};
    show(finger, false);
  }
}

void TutorialView::StartFinger(const engine::Ref<engine::GameObject>& finger) {
  play(stepSound);
  startRoutine(FingerLoop(finger));
}

void TutorialView::ShowSwipeLeft() {
  dispatcher().dispatch(SWIPE_LEFT);
  StartFinger(fingerLeft);
  show(welcomeText, false);
}

void TutorialView::ShowSwipeRight() {
  stopAllRoutines();
  show(fingerLeft, false);
  StartFinger(fingerRight);
}

void TutorialView::ShowSwipeDown() {
  stopAllRoutines();
  show(fingerRight, false);
  StartFinger(fingerDown);
}

void TutorialView::SwipeDownDone() {
  stopAllRoutines();
  show(fingerDown, false);
  play(doneSound);
}

void TutorialView::RemoveAll() { world().destroy(gameObject()); }

}  // namespace game
