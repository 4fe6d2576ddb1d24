// The first run's teaching overlay: a welcome message over a full-screen touch blocker, then a
// pointing finger for each drag (left, right, down). The mediator drives the steps; the view
// shows them. A touch on the blocker ends the welcome once it has been up for 1.6 s, and so does
// a press of the single switch.
//
// A device that plays without dragging is taught its own way: a hand tapping the left half, the
// right half, then the brick; or, once the child steers with the switch, the words for pressing
// it beside the switch's own mark at the brick. Each showing of a hint takes the way the child
// steers at that moment.
//
// Notification to the mediator (private channel): SWIPE_LEFT, when the welcome is closed.
#pragma once

#include <cstdint>

#include "engine/core/object.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/routine.hpp"
#include "framework/view.hpp"

namespace engine {
class AudioSource;
}

namespace game {

class TutorialView : public fw::View {
 public:
  static constexpr const char* SWIPE_LEFT = "SWIPE_LEFT";
  static constexpr float WELCOME_DELAY = 0.5f;    ///< seconds from the run start to the welcome
  static constexpr float CLICKABLE_DELAY = 1.6f;  ///< seconds the welcome shows before a touch counts
  static constexpr float FINGER_HIDDEN = 1;       ///< seconds each finger loop waits hidden
  static constexpr float FINGER_SHOWN = 2;        ///< seconds each finger loop shows the finger

  engine::Ref<engine::GameObject> blocker;
  engine::Ref<engine::GameObject> welcomeText;
  engine::Ref<engine::GameObject> fingerLeft, fingerRight, fingerDown;
  /// The hints without dragging: tapping, and pressing the switch.
  engine::Ref<engine::GameObject> tapLeft, tapRight, tapDown;
  engine::Ref<engine::GameObject> pressLeft, pressRight, pressDown;
  /// The welcome's line under the card: "tap to start", or with the switch too.
  engine::Ref<engine::GameObject> tapLine, tapOrPressLine;
  engine::Ref<engine::AudioSource> stepSound;  ///< a small pop as each hint comes up
  engine::Ref<engine::AudioSource> doneSound;  ///< the cheer when the last drag is done
  bool isBlockerClickable = false;

  /// Reset, then the welcome routine.
  void Init();
  /// Stops the routines and hides the blocker, the welcome and the three fingers.
  void Reset();
  /// The blocker's touch.
  void OnBlockerClick();
  void ShowSwipeLeft();
  void ShowSwipeRight();
  void ShowSwipeDown();
  void SwipeDownDone();
  /// Destroys the view's object.
  void RemoveAll();

  void update() override;

 protected:
  void onAwake() override;

 private:
  enum class Step { Left, Right, Down };
  /// The hint of `step` for the way the child steers now.
  engine::Ref<engine::GameObject> HintFor(Step step) const;
  void HideHints(Step step);
  engine::Routine Welcome();
  engine::Routine BecomeClickable();
  engine::Routine FingerLoop(Step step);
  void StartFinger(Step step);
  int64_t pressesSeen_ = 0;
};

}  // namespace game
