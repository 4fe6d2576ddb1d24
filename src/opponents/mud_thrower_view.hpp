// The child with the bucket who pours mud on the tower at a milestone. A throw, from "Pull_Mud":
//   0 s    the "Attack" animation starts (the pour itself is drawn by the bucket's effects)
//   1.4 s  the character's sound
//   2.2 s  Freez: the tower freezes
//   2.9 s  flies up to OUT_POSITION (local y) in 1 s, on tween engine B
//   3.9 s  UpdatePosition: the milestone marker moves on
//   4.4 s  back in its resting place, ready for the next milestone
// The freeze and the sound-and-flight run as two independent routines. Hide stops both and the
// flight, so a game over during a throw neither freezes nor reports.
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "framework/view.hpp"

namespace game {

class MudThrowerView : public fw::View {
 public:
  /// Notifications to the mediator (private channel).
  static constexpr const char* kUpdatePosition = "UpdatePosition";
  static constexpr const char* kFreez = "Freez";
  static constexpr const char* kAttackTrigger = "Attack";

  static constexpr float OUT_POSITION = 40;  ///< local height of the flight out of view
  static constexpr double kSoundAt = 1.4;    ///< seconds after the throw starts
  static constexpr double kFreezeAt = 2.2;
  static constexpr double kFlightAfterSound = 1.5;
  static constexpr float kFlightDuration = 1;
  static constexpr double kBackAfterReport = 0.5;

  engine::Ref<engine::Animator> animator;
  /// Resting place, local; (0, 0, 0) until taken at the first activation.
  engine::Vec3 _initialPosition{};
  /// The character's own sound, looked up at every activation.
  engine::Ref<engine::AudioSource> _audio;

  /// Starts a throw (see above).
  void PullMud();
  /// Stops a throw at once, puts the character back and deactivates it.
  void Hide();
  /// Keeps a character that is shown before its first frame from hiding itself then.
  void keepShown() { keepShown_ = true; }

  void start() override;
  void onEnable() override;

 private:
  engine::Routine FreezBricks();
  engine::Routine WaitToHide();
  void UpdataMilestonePosition();
  engine::Routine WaitToEnabled();

  engine::TweenHandle flight_;
  bool keepShown_ = false;
};

}  // namespace game
