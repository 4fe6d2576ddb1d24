// The baby hero of the mud game. "BABY_GAME_STARTED" brings it up from below the screen on the
// villain's side; every press that hits a 3D collider makes it throw a lump of mud at the
// pressed point (0.5 s wind-up, 0.5 s flight); "BABY_GAME_Ended" makes it cheer and sink away.
//
//   Away      inactive; before its first frame and after DeactivateBaby
//   Entering  ShowBabay: from 25 below the view's bottom edge to 5 below it in 1 s (spring,
//   and       tween engine A); it throws from the first moment
//   throwing
//   Leaving   HideBaby: cheers, and 1.3 s later raises BabyGameEnded and sinks 15 in 1 s
//
// The baby's own picture stands above its origin, so at 5 below the edge it is in view.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "framework/view.hpp"

namespace game {

class BabyCharacterView : public fw::View {
 public:
  /// Private notification to the mediator: the cheer is over, the camera may go back.
  static constexpr std::string_view BabyGameEnded = "BabyGameEnded";

  static constexpr const char* kThrowState = "Throw";
  static constexpr const char* kExitState = "Exit";
  static constexpr const char* kEnterState = "Enter";
  static constexpr const char* kBecomeIdleTrigger = "BecomeIdle";
  static constexpr float kStartBelow = 25;  ///< world units below the view's bottom edge
  static constexpr float kStandBelow = 5;
  static constexpr float kAwayBelow = 15;
  static constexpr float kRiseSeconds = 1;
  static constexpr float kRayLength = 1000;  ///< world units
  static constexpr double kWindUpSeconds = 0.5;
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr double kCheerSeconds = 1.3;
  static constexpr float kSinkSeconds = 1;
  static constexpr float kUnturnAfter = 5;  ///< seconds without a throw
  static constexpr double kWelcomeTurnAfter = 2.8;
  static constexpr float kWelcomeTurnAngle = 145;
  static constexpr float kWelcomeTurnSeconds = 0.5f;

  // Scene values.
  engine::Ref<engine::Camera> cam;
  std::string mudTemplate;  ///< template path of one lump (a Mud with "Mud" in its name)
  engine::Ref<engine::GameObject> mudSpownPosition;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> handMud;
  engine::ClipRef etnerSound, throwSound, winSound;
  engine::Ref<engine::AudioSource> audioSource;
  float rightStartPosition = 6;  ///< world x
  float leftStartPosition = -6;
  float rightStartRotation = 0;  ///< degrees about the vertical axis
  float leftStartRotation = 0;

  // Run-time values.
  float _bottom = 0;  ///< world y of the view's bottom edge when the baby came in
  bool _canThrow = false;
  float timeSinceLastClick = 0;  ///< seconds

  void ShowBabay();
  void HideBaby();
  void DeactivateBaby();
  /// Throws a lump at `point` (what a hitting press does).
  void Throw(engine::Vec3 point);
  /// The welcome sequence that animation data may start.
  void PlayWelcomeAnimation();

  void start() override;
  void update() override;

 private:
  void SetBabyPosition();
  void SetRotation();
  float BottomOfView() const;
  engine::Routine WaitToThrow(engine::Vec3 hit);
  engine::Routine WaitToHide();
  engine::Routine WaitAndRotate();
  void KillMoves();

  engine::TweenHandle move_;
  bool shownBeforeStart_ = false;
};

}  // namespace game
