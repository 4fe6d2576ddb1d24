/*
 * Runs the teaching overlay as timed routines, one step after another. Init clears the screen and
 * starts the welcome; closing it through OnBlockerClick sends SWIPE_LEFT and starts the left hint,
 * while the right, down and done steps wait for a call from outside. Each of those first stops
 * every routine and hides the hint before it, since a loop stopped while its hint shows would
 * leave it on screen.
 */
#include "tutorial/tutorial_view.hpp"

#include "data/device_settings.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/ui_focus.hpp"
#include "engine/scene/world.hpp"
#include "play/brick_actions.hpp"

namespace game {

namespace {
void play(const engine::Ref<engine::AudioSource>& sound) {
  if (auto* s = sound.get()) s->play();
}
}  // namespace

void TutorialView::onAwake() {
  // Presses made before the view awoke count as seen, so an old one can't close the welcome.
  pressesSeen_ = BrickActions::Of(world()).switchPresses();
  Reset();
}

void TutorialView::update() {
  // A press of the switch closes the welcome as a touch on the blocker does.
  const int64_t presses = BrickActions::Of(world()).switchPresses();
  if (presses == pressesSeen_) return;
  // Taken over before the blocker is looked at: a press made while it is hidden is used up, not
  // saved for a later welcome.
  pressesSeen_ = presses;
  if (auto* b = blocker.get(); b && b->activeSelf()) OnBlockerClick();
}

engine::Ref<engine::GameObject> TutorialView::HintFor(Step step) const {
  const SteeringForm form = BrickActions::Of(world()).form();
  const auto& drag = step == Step::Left ? fingerLeft : step == Step::Right ? fingerRight : fingerDown;
  const auto& tap = step == Step::Left ? tapLeft : step == Step::Right ? tapRight : tapDown;
  const auto& press = step == Step::Left ? pressLeft : step == Step::Right ? pressRight : pressDown;
  // A form whose own hint is not set falls back to the dragging finger.
  if (form == SteeringForm::Tap && tap) return tap;
  if (form == SteeringForm::Switch && press) return press;
  return drag;
}

// Hides all three forms, as the child may have changed the way of steering since the hint came up.
void TutorialView::HideHints(Step step) {
  if (step == Step::Left) {
    setActive(fingerLeft, false);
    setActive(tapLeft, false);
    setActive(pressLeft, false);
  } else if (step == Step::Right) {
    setActive(fingerRight, false);
    setActive(tapRight, false);
    setActive(pressRight, false);
  } else {
    setActive(fingerDown, false);
    setActive(tapDown, false);
    setActive(pressDown, false);
  }
}

void TutorialView::Init() {
  Reset();
  startRoutine(Welcome());
}

void TutorialView::Reset() {
  // Comes first, or a welcome still waiting out its delay would bring the blocker back after the
  // reset.
  stopAllRoutines();
  setActive(blocker, false);
  setActive(welcomeText, false);
  HideHints(Step::Left);
  HideHints(Step::Right);
  HideHints(Step::Down);
}

engine::Routine TutorialView::Welcome() {
  co_await engine::WaitSeconds{WELCOME_DELAY};
  const bool withoutDragging = DeviceSettings::Of(world()).playWithoutDragging();
  // With no combined line set, the plain one shows even on a device that plays without dragging.
  setActive(tapLine, !withoutDragging || !tapOrPressLine);
  setActive(tapOrPressLine, withoutDragging);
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
  // A key or the pad pressed the blocker through the focus: the child steers with the switch.
  if (auto* render = world().findService<engine::RenderService>(); render && render->focus().shown())
    BrickActions::Of(world()).switchUsed();
  setActive(blocker, false);
  setActive(welcomeText, false);
  ShowSwipeLeft();
}

engine::Routine TutorialView::FingerLoop(Step step) {
  for (;;) {
    co_await engine::WaitSeconds{FINGER_HIDDEN};
    // Kept for the whole showing: if the steering changes meanwhile, the hint that was shown is
    // still the one hidden.
    const engine::Ref<engine::GameObject> hint = HintFor(step);
    setActive(hint, true);
    co_await engine::WaitSeconds{FINGER_SHOWN};
    setActive(hint, false);
  }
}

void TutorialView::StartFinger(Step step) {
  play(stepSound);
  startRoutine(FingerLoop(step));
}

void TutorialView::ShowSwipeLeft() {
  dispatcher().dispatch(SWIPE_LEFT);
  StartFinger(Step::Left);
  setActive(welcomeText, false);
}

void TutorialView::ShowSwipeRight() {
  stopAllRoutines();
  HideHints(Step::Left);
  StartFinger(Step::Right);
}

void TutorialView::ShowSwipeDown() {
  stopAllRoutines();
  HideHints(Step::Right);
  StartFinger(Step::Down);
}

void TutorialView::SwipeDownDone() {
  stopAllRoutines();
  HideHints(Step::Down);
  play(doneSound);
}

void TutorialView::RemoveAll() { world().destroy(gameObject()); }

}  // namespace game
