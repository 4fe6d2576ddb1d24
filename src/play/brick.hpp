// One block of the tower. It hangs from its rope and sinks 0.03 world units per physics step
// (gravity off) while the player steers it with the frame's drag; on its first contact with
// anything but a "furniture" object, or when it passes the bottom edge of the view, it is down:
// an ordinary body under gravity that can topple, be frozen or fall into the fall zone. A
// brick that is down takes no physics step while its body sleeps (a standing tower costs the
// step nothing); it steps again as soon as the body moves.
//
// The tutorial brick derives from this: it overrides Init (calling this one first) and the
// per-step behaviour (fixedUpdate), and reuses Steer, the landing handler and the rest.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "data/brick_kind.hpp"
#include "play/brick_actions.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class AudioSource;
class Camera;
class ParticleSystem;
class Rigidbody2D;
class SkeletonAnimation;
class SpriteRenderer;
struct Collision2D;
}  // namespace engine

namespace game {

class Brick : public engine::Component {
 public:
  // --- template references -------------------------------------------------------------------
  engine::Ref<engine::GameObject> ice;    ///< overlay shown when frozen with ice
  engine::Ref<engine::GameObject> rope;   ///< shown while falling
  engine::Ref<engine::GameObject> alert;  ///< warning marker; gone after 5 s or at landing
  std::vector<engine::Ref<engine::ParticleSystem>> CollisionParticlesFX;  ///< activated on contact
  engine::Ref<engine::ParticleSystem> particles;                          ///< plays while falling
  engine::Ref<engine::AudioSource> specialBrickSound;
  engine::Ref<engine::AudioSource> specialBrickDESound;  ///< German voice line
  BrickKind kind;                                        ///< its template's kind
  bool isFrozen = false;  ///< preset on freeze bricks; set on every brick that gets frozen

  // --- state ---------------------------------------------------------------------------------
  bool isDown = false;
  bool canMove = true;                     ///< false: the per-step behaviour is suspended (baby game)
  engine::Ref<engine::GameObject> shadow;  ///< the dispenser's drop shadow
  engine::Ref<engine::Rigidbody2D> body;
  engine::Ref<engine::SpriteRenderer> brickSprite;
  std::vector<engine::Ref<engine::SkeletonAnimation>> skeletonAnimations;
  engine::Ref<engine::Camera> cam;  ///< the play camera; found before the first frame unless given
  engine::Ref<engine::AudioSource> colliderSound;
  static constexpr float STEP = 0.03f;  ///< world units per physics step
  float speed = 0;                      ///< STEP while falling, 0 once down
  float oldGravityScale = 1;
  /// Game time of the last dirt spawn, seconds; the first landing always raises dirt.
  double _lastCollision = -std::numeric_limits<double>::infinity();
  static constexpr int SPECIAL_ANIMATION_PROBABILITY = 50;  ///< percent

  /// Dirt effect templates shared by every brick ("CollisionParticles_01".."03").
  static std::vector<std::string>& CollisionParticlesDirt();
  /// What a display copy (a brick shown in the rewards tower) of `world` gets instead of this
  /// behaviour. Set by the world's context; without one a display copy only loses its brick
  /// behaviour.
  static std::function<void(engine::GameObject&)>& DisplayBehaviour(engine::World& world);

  // --- operations ----------------------------------------------------------------------------
  /// Shows or hides the ice and marks the brick frozen; a brick that is down stops dead.
  void Freeze(bool showIce);
  /// Lands (so the dispenser moves on) and destroys the brick's object.
  void DestroyBrick();
  /// The landing handler: `collision` null for the direct calls (passing the bottom, destroy).
  void OnCollision(const engine::Collision2D* collision);
  /// Turns the object into a display copy: no brick behaviour, ice and rope hidden.
  void ChangeToDumbBrick();

  /// One step of steering from a drag of `drag` pixels (y up): sideways within the screen's
  /// half width, down with a downward drag, else the steady sink. Never up.
  void Steer(engine::Vec2 drag);
  /// The same step from a move in world units (y up).
  void SteerBy(engine::Vec2 move);
  /// Whether the brick takes `action` now: while it hangs and may move. The tutorial brick
  /// takes only what its step teaches.
  virtual bool Allows(BrickAction action) const;
  /// Takes a nudge or the drop (BrickActions calls it); done from the next physics step on.
  void Take(BrickAction action);
  /// World units of one nudge: a quarter of the brick's width.
  float NudgeDistance() const;
  /// This step's share of the nudges and the drop taken, world units (y up): a nudge is made
  /// over a few steps, and a dropped brick falls ever faster, up to a limit, until it comes
  /// close to what is below it.
  engine::Vec2 TakeActionMove();
  /// Whether a drop was taken: it falls on its own until it is down.
  bool dropping() const { return dropping_; }
  static constexpr float kNudgeStep = 0.12f;     ///< world units a nudge moves per physics step
  static constexpr float kDropFirstStep = 0.1f;  ///< world units of a dropped brick's first step
  static constexpr float kDropGainPerStep = 0.04f;
  static constexpr float kDropFastestStep = 0.5f;  ///< world units per step (25 per second)
  /// World units above what is below where a dropped brick goes on at the steady sink.
  static constexpr float kDropSettleHeight = 0.3f;
  /// World units per screen pixel of the play camera (0 without a camera).
  float UnitsPerPixel() const;
  /// The drag of this frame for the brick's step: every frame's drag is used by exactly one
  /// physics step, also when a frame runs none (the drag waits for the next step).
  engine::Vec2 TakeDrag();

  // Lifecycle.
  void awake() override;  // creation-time set-up: Init()
  void start() override;
  void fixedUpdate() override;
  void update() override;
  void onCollisionEnter2D(const engine::Collision2D& collision) override;
  void onDestroy() override;  // OnBrickDestroy()

 protected:
  /// Creation-time set-up; the tutorial brick overrides it and calls this first.
  virtual void Init();
  /// Waits 1..4 whole seconds, then plays "special" (50 %) or "idle" and back to "default".
  virtual engine::Routine IdleAnimation();
  virtual void OnBrickDestroy();

  /// Moves the drop shadow under a brick standing at `position`.
  void PlaceShadow(engine::Vec3 position);
  /// Moves the body to `to` in the next step, however far: the finger's move, one to one.
  void MoveBodyTo(engine::Rigidbody2D& body, engine::Vec2 to);
  bool displayCopy_ = false;

 private:
  engine::Routine DestroyAlertLater();
  void ApplyMask();
  bool idleStarted_ = false;
  engine::Vec2 pendingDrag_{};
  float pendingNudge_ = 0;  // world units still to go sideways, + right
  bool dropping_ = false;
  float dropStep_ = 0;      // world units of the dropped brick's last step
  int64_t dragFrame_ = -1;  // frame whose drag a step has already used
};

}  // namespace game
