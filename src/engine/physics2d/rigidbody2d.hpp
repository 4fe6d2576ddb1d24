// A 2D rigid body: moves its object (and the colliders on it and its children) by physics.
// Angles are degrees, angular velocities degrees per second, like the transform.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics2d/body_record.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/scene/component.hpp"

class b2Body;

namespace engine {

class Collider2D;
class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D {
  Force,    ///< acts over the next physics step (newtons)
  Impulse,  ///< changes velocity at once (newton seconds)
};

struct Rigidbody2DDef {
  RigidbodyType2D type = RigidbodyType2D::Dynamic;
  float mass = 1;            ///< used unless useAutoMass
  bool useAutoMass = false;  ///< mass from the colliders' densities and areas
  float gravityScale = 1;
  float drag = 0;             ///< linear damping, 1/s
  float angularDrag = 0.05f;  ///< angular damping, 1/s
  bool freezeRotation = false;
  bool simulated = true;      ///< false takes the body out of the world without destroying it
  bool continuous = false;    ///< swept collision against other moving bodies (fast projectiles)
  Vec2 velocity{};            ///< initial linear velocity
  float angularVelocity = 0;  ///< initial, degrees per second
};

class Rigidbody2D : public Component {
 public:
  explicit Rigidbody2D(const Rigidbody2DDef& def = {}) : def_(def) {}

  RigidbodyType2D bodyType() const { return def_.type; }
  void setBodyType(RigidbodyType2D type);
  bool isKinematic() const { return def_.type == RigidbodyType2D::Kinematic; }
  /// true: Kinematic; false: Dynamic.
  void setIsKinematic(bool kinematic);

  float mass() const;
  void setMass(float mass);
  bool useAutoMass() const { return def_.useAutoMass; }
  void setUseAutoMass(bool automatic);
  float gravityScale() const { return def_.gravityScale; }
  void setGravityScale(float scale);
  float drag() const { return def_.drag; }
  void setDrag(float drag);
  float angularDrag() const { return def_.angularDrag; }
  void setAngularDrag(float drag);
  bool freezeRotation() const { return def_.freezeRotation; }
  void setFreezeRotation(bool freeze);
  bool simulated() const { return def_.simulated; }
  void setSimulated(bool simulated);
  void setContinuous(bool continuous);

  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  float angularVelocity() const;  ///< degrees per second
  void setAngularVelocity(float degreesPerSecond);

  /// The body's pose (world units, degrees); the transform is written from it after each step.
  Vec2 position() const;
  float rotation() const;
  Vec2 worldCenterOfMass() const;
  /// Teleports at once (body and transform).
  void setPosition(Vec2 position);
  void setRotation(float degrees);
  /// Moves to `position` during the next physics step, sweeping through what lies between, so
  /// contacts happen on the way. The body's own velocity is kept for the steps after; a contact
  /// that stops the move leaves none of the move's speed on the body, only what it does beyond
  /// stopping it (a bounce). A step goes at most 2 world units (and a quarter turn for
  /// moveRotation): a longer move stops short.
  void movePosition(Vec2 position);
  void moveRotation(float degrees);
  /// The farthest a step moves a body (world units): movePosition's limit.
  static constexpr float kMaxStepTranslation = 2.0f;
  /// Sweeps the body's own colliders (not its triggers) from where it stands along `direction`
  /// for `distance` against the colliders their layers collide with, its own left out; the
  /// nearest hit (distance 0 when it already overlaps one).
  std::optional<RaycastHit2D> cast(Vec2 direction, float distance);

  void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool isAwake() const;
  bool isSleeping() const { return !isAwake(); }
  void wakeUp();
  void sleep();

  /// Colliders whose fixtures are on this body now.
  const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class Physics2D;
  friend class Collider2D;
  friend class FixedJoint2D;
  friend struct Physics2DAccess;
  /// Creates the body if it does not exist yet; false without a Physics2D service.
  bool ensureBody();
  void destroyBody();
  void applyMass();
  void applyEnabled();
  void adoptColliders();
  /// The body may move now: components that rest with it step again (the physics marks it
  /// asleep after the step it falls asleep in).
  void woke();

  Rigidbody2DDef def_;
  b2Body* body_ = nullptr;
  detail::BodyRecord record_;
  std::vector<Collider2D*> colliders_;
  // movePosition / moveRotation waiting for the next step.
  bool moving_ = false;
  bool movePositionSet_ = false, moveRotationSet_ = false;
  Vec2 moveTarget_;
  float moveAngle_ = 0;  // radians
  Vec2 velocityBeforeMove_;
  float spinBeforeMove_ = 0;
  Vec2 moveVelocity_;
  float moveSpin_ = 0;
};

}  // namespace engine
