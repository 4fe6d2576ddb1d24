// One villain character (`worker` or `mrHummer`). Called by a stinky brick, it comes in below
// the tower's top on the side the controller chose, rises there, hovers and throws weapons at
// the tower; the baby's mud drives it off at the fourth hit, and a villain left alone goes by
// itself once the climbing camera has left it off the screen.
//
//   Hidden    inactive; before its first frame and after DisableVillain
//   Rising    ShowVillain: 6 units beside the tower's edge, from SpownPoint's height up to the
//             given height (never below lowestRiseY) in 1.6 s (spring, tween engine A)
//   Attacking the "Throw" animation (its events call InstantiateWeapon) and the hover motion
//   Leaving   fourth hit: flies 30 units up in 1.5 s (linear, tween engine B), then Hidden
//
// Private notifications to the mediator: BabyGameEnded (defeated), BabyGamePaused (gone off the
// screen undefeated), HideTutorial (the player pressed on it while its tutorial hand showed).
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "framework/view.hpp"
#include "opponents/villain_motion.hpp"

namespace game {

class VillainView : public fw::View, public engine::Collision3DListener {
 public:
  static constexpr std::string_view BabyGameEnded = "BabyGameEnded";
  static constexpr std::string_view BabyGamePaused = "BabyGamePaused";
  static constexpr std::string_view HideTutorial = "HideTutorial";

  static constexpr const char* kThrowState = "Throw";
  static constexpr const char* kIdleTrigger = "Idle";
  static constexpr const char* kAngryStatePrefix = "Angry";  ///< "Angry1", "Angry2"
  /// The "Throw" animation's event that releases one weapon.
  static constexpr std::string_view kWeaponEvent = "InstantiateWeapon";
  /// What a mud lump has in its name.
  static constexpr std::string_view kMudName = "Mud";
  static constexpr int kHitsToDefeat = 4;
  static constexpr float kSideDistance = 6;  ///< world units beside the tower's edge
  static constexpr float kRiseSeconds = 1.6f;
  static constexpr float kLeaveHeight = 30;  ///< world units up
  static constexpr float kLeaveSeconds = 1.5f;
  static constexpr float kThrowTorque = 5;     ///< an impulse, newton metre seconds
  static constexpr float kUpwardShare = 0.5f;  ///< of the throw's force
  /// Screen pixels below the bottom edge (y up) past which the villain counts as gone.
  static constexpr float kBelowScreen = -1.5f;

  // Scene values.
  engine::Ref<engine::GameObject> SpownPoint;  ///< its world y is where the villain comes in
  std::string Weapon;                          ///< template path of one thrown weapon
  engine::Ref<engine::GameObject> weaponParent;
  engine::Ref<engine::GameObject> leftTutorialHand;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> initWeapon;  ///< where weapons are released
  float force = 1000;                          ///< newtons, one physics step
  float rightStartRotation = 0;                ///< degrees about the vertical axis
  float leftStartRotation = 0;
  /// The lowest world y it rises to, where the whole villain stands in the view the camera
  /// shows it in: over a low tower the top minus a little lies at the view's bottom edge, and
  /// a villain there is half hidden and counted as gone. No limit by default.
  float lowestRiseY = -std::numeric_limits<float>::infinity();
  engine::ClipRef villainAppear, villainAngry, villainDisappear, villainThrow, villainHit;
  std::vector<engine::ClipRef> villainAppearVo, villainDisappearVo;  ///< German voice lines
  engine::Ref<engine::AudioSource> audioSource;                      ///< sound effects
  engine::Ref<engine::AudioSource> voiceOverSource;                  ///< voice lines

  // Run-time values.
  int _live = 0;  ///< hits since it last came in
  float _rightForce = 0;
  bool _isVisibleInScreen = false;
  bool _isLosing = false;
  engine::Ref<VillainMotion> _animateVillainPosition;

  /// Comes in at the tower: x decides nothing, y is the height it rises to.
  void ShowVillain(engine::Vec2 position);
  /// Back to Hidden at once.
  void DisableVillain();
  /// Releases one weapon (the "Throw" animation's events).
  void InstantiateWeapon();
  void ToggleTutorialHand(bool isActive);
  bool TutorialHandShown() const;

  /// "Right" when the stored side says so; anything else (nothing stored) is left.
  bool OnRightSide() const;

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onCollisionEnter3D(const engine::Collision3D& collision) override;

 protected:
  void onAwake() override;

 private:
  void BecameActive();
  void SetWorkerPositionAndRotation(engine::Vec2 position);
  void GenerateRandomVo(const std::vector<engine::ClipRef>& list, const engine::ClipRef& defaultClip);
  void AttackTower();
  engine::Routine waitToAnimate();
  void ChangeForceDirection(engine::GameObject& weapon);
  void BecomeAngry();
  void HideVillain();
  void HideWeapons();
  void SwitchMotionOff();
  void CheckOffScreen();
  void CheckPressOnVillain();

  engine::TweenHandle rise_, leave_;
  bool shownBeforeStart_ = false;
};

}  // namespace game
