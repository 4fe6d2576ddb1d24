// 3D physics (Bullet) as an engine service, for the mud lumps, the villain's body and pointer
// rays:   world.addService(std::make_unique<engine::Physics3D>(world));
// Bodies rotate only about z (the transform's one angle). It steps in fixedStep; before a step
// it takes over transforms moved by game code (kinematic bodies follow their transform every
// step), after it writes dynamic bodies back and delivers contacts that began or ended to every
// component of both objects that implements Collision3DListener.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/service.hpp"

namespace engine {

class World;
class GameObject;
class Collider3D;
class Rigidbody3D;

inline constexpr uint32_t kAllLayers3D = 0xFFFFFFFFu;

struct ContactPoint3D {
  Vec3 point;   ///< world units
  Vec3 normal;  ///< unit, from the other collider towards the receiver
};

/// The other side of a contact, as one receiver sees it. Valid only during the callback.
struct Collision3D {
  Collider3D* collider = nullptr;
  Rigidbody3D* rigidbody = nullptr;  ///< null for a static collider
  GameObject* gameObject = nullptr;
  Vec3 relativeVelocity;  ///< of the other body relative to the receiver
  std::array<ContactPoint3D, 4> points{};
  int contactCount = 0;
  std::span<const ContactPoint3D> contacts() const { return {points.data(), size_t(contactCount)}; }
};

/// Implemented by components that want 3D contacts (delivered after the physics step).
class Collision3DListener {
 public:
  virtual ~Collision3DListener() = default;
  virtual void onCollisionEnter3D(const Collision3D&) {}
  virtual void onCollisionExit3D(const Collision3D&) {}
  virtual void onTriggerEnter3D(Collider3D&) {}
  virtual void onTriggerExit3D(Collider3D&) {}
};

struct RaycastHit3D {
  Vec3 point;
  Vec3 normal;
  float distance = 0;  ///< world units from the origin
  Collider3D* collider = nullptr;
  Rigidbody3D* rigidbody = nullptr;
};

struct Physics3DDef {
  Vec3 gravity{0, -9.81f, 0};  ///< world units per second squared
};

struct Collider3DDef {
  Vec3 center{};  ///< in the object's local space, local units
  bool isTrigger = false;
  float friction = 0.5f;
  float bounciness = 0;
};

/// A collider; without a Rigidbody3D on the same object it is static (it still follows its
/// transform when game code moves it).
class Collider3D : public Component {
 public:
  enum class Shape { Sphere, Box };
  ~Collider3D() override;
  Shape shape() const { return shape_; }
  bool isTrigger() const { return def_.isTrigger; }
  Rigidbody3D* attachedRigidbody() const { return rigidbody_; }
  bool isAttached() const { return body_ != nullptr; }
  /// Rebuilds after a size, centre or trigger change.
  void rebuild();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  struct Body;  // the Bullet side

 protected:
  Collider3D(Shape shape, const Collider3DDef& def);
  Shape shape_;
  Collider3DDef def_;
  float radius_ = 0.5f;
  Vec3 size_{1, 1, 1};

 private:
  friend class Physics3D;
  friend class Rigidbody3D;
  void attach();
  /// keepContacts: a rebuild, after which ongoing contacts neither end nor begin again.
  void detach(bool keepContacts = false);
  std::unique_ptr<Body> body_;
  Rigidbody3D* rigidbody_ = nullptr;
};

class SphereCollider3D : public Collider3D {
 public:
  explicit SphereCollider3D(float radius = 0.5f, const Collider3DDef& def = {}) : Collider3D(Shape::Sphere, def) {
    radius_ = radius;
  }
  float radius() const { return radius_; }
  void setRadius(float radius) {
    radius_ = radius;
    rebuild();
  }
};

class BoxCollider3D : public Collider3D {
 public:
  explicit BoxCollider3D(Vec3 size = {1, 1, 1}, const Collider3DDef& def = {}) : Collider3D(Shape::Box, def) {
    size_ = size;
  }
  Vec3 size() const { return size_; }
  void setSize(Vec3 size) {
    size_ = size;
    rebuild();
  }
};

struct Rigidbody3DDef {
  float mass = 1;
  bool isKinematic = false;  ///< follows its transform; pushes dynamic bodies, is never pushed
  bool useGravity = true;
  float drag = 0;
  Vec3 velocity{};
};

/// Makes the collider on the same object a moving body.
class Rigidbody3D : public Component {
 public:
  explicit Rigidbody3D(const Rigidbody3DDef& def = {}) : def_(def) {}
  float mass() const { return def_.mass; }
  void setMass(float mass);
  bool isKinematic() const { return def_.isKinematic; }
  void setIsKinematic(bool kinematic);
  bool useGravity() const { return def_.useGravity; }
  void setUseGravity(bool use);
  Vec3 velocity() const;
  void setVelocity(Vec3 velocity);
  void addForce(Vec3 force);
  void addImpulse(Vec3 impulse);

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Collider3D;
  friend class Physics3D;
  void apply();
  Collider3D* collider() const;
  Rigidbody3DDef def_;
  bool active_ = false;  // between onEnable and onDisable
};

class Physics3D : public Service {
 public:
  explicit Physics3D(World& world, const Physics3DDef& def = {});
  ~Physics3D() override;

  void fixedStep(float dt) override;
  World& world() const { return world_; }
  Vec3 gravity() const;
  void setGravity(Vec3 gravity);

  /// The nearest collider on `layerMask` along the ray; triggers only when `hitTriggers`.
  std::optional<RaycastHit3D> raycast(Vec3 origin, Vec3 direction, float maxDistance = 1.0e5f,
                                      uint32_t layerMask = kAllLayers3D, bool hitTriggers = false);
  size_t bodyCount() const;

  struct Impl;

 private:
  friend class Collider3D;
  friend class Rigidbody3D;
  World& world_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
