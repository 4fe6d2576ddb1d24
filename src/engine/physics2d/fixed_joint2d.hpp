// Welds this object's Rigidbody2D to another (or, with no connected body, to the world) in the
// pose they have when the joint is made.
#pragma once

#include <limits>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"

class b2Joint;

namespace engine {

class Rigidbody2D;

struct FixedJoint2DDef {
  /// The joint breaks (and its component is destroyed) when its reaction force exceeds this, newtons.
  float breakForce = std::numeric_limits<float>::infinity();
  float frequency = 0;           ///< spring frequency, hertz; 0 is rigid
  float dampingRatio = 0;        ///< 0..1, for a springy joint
  bool enableCollision = false;  ///< whether the two welded bodies still collide with each other
};

class FixedJoint2D : public Component {
 public:
  explicit FixedJoint2D(Rigidbody2D* connectedBody = nullptr, const FixedJoint2DDef& def = {})
      : connected_(connectedBody), def_(def) {}

  Rigidbody2D* connectedBody() const { return connected_.get(); }
  /// Re-welds to `body` (null: to the world) in the current poses.
  void setConnectedBody(Rigidbody2D* body);
  float breakForce() const { return def_.breakForce; }
  void setBreakForce(float force) { def_.breakForce = force; }
  /// True while the weld is in the physics world.
  bool isConnected() const { return joint_ != nullptr; }
  /// Force the joint applied in the last step, newtons.
  Vec2 reactionForce() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class Physics2D;
  friend struct Physics2DAccess;
  void create();
  void release();

  Ref<Rigidbody2D> connected_;
  bool connectedToWorld_ = false;
  FixedJoint2DDef def_;
  b2Joint* joint_ = nullptr;
};

}  // namespace engine
