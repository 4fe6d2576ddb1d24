// 2D colliders: boxes, circles and convex polygons in their object's local space (offset and
// size in local units; the transform's world scale scales them). A collider belongs to the
// nearest Rigidbody2D on its object or a parent; without one it is static. Its fixture sits on
// its object's layer (category bit 1 << layer) and collides with the layers the Physics2D
// collision matrix allows.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics2d/body_record.hpp"
#include "engine/scene/component.hpp"

class b2Fixture;
class b2Body;

namespace engine {

class Physics2D;
class Rigidbody2D;

/// Material and trigger settings shared by every collider shape.
struct Collider2DDef {
  Vec2 offset{};           ///< centre in the object's local space, local units
  float density = 1;       ///< mass per square world unit (used when the body's mass is automatic)
  float friction = 0.4f;   ///< 0 ice .. 1 rubber
  float bounciness = 0;    ///< restitution, 0..1
  bool isTrigger = false;  ///< a sensor: reports onTriggerEnter2D/Exit2D, never pushes
};

class Collider2D : public Component {
 public:
  enum class Shape { Box, Circle, Polygon };

  Shape shape() const { return shape_; }
  bool isTrigger() const { return def_.isTrigger; }
  void setIsTrigger(bool trigger);
  Vec2 offset() const { return def_.offset; }
  void setOffset(Vec2 offset);
  float density() const { return def_.density; }
  void setDensity(float density);
  float friction() const { return def_.friction; }
  void setFriction(float friction);
  float bounciness() const { return def_.bounciness; }
  void setBounciness(float bounciness);

  /// The body this collider moves with; null for a static collider.
  Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
  /// Whether the collider is in the physics world now (active, enabled, with a service).
  bool isAttached() const { return fixture_ != nullptr; }
  /// World-space axis-aligned bounds (z = 0); empty when not attached.
  Bounds bounds() const;
  bool overlapPoint(Vec2 worldPoint) const;
  /// The layer the collider is filtered on (its object's layer when it was attached).
  int layer() const { return layer_; }
  /// Re-reads the object's layer and the collision matrix (call after GameObject::setLayer).
  void refreshFilter();
  /// Rebuilds the shape from the current size, offset and transform scale.
  void rebuild();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  Collider2D(Shape shape, const Collider2DDef& def) : shape_(shape), def_(def) {}

  Shape shape_;
  Collider2DDef def_;
  Vec2 size_{1, 1};           // box, local units
  float radius_ = 0.5f;       // circle, local units
  std::vector<Vec2> points_;  // polygon, local units

 private:
  friend class Physics2D;
  friend class Rigidbody2D;
  friend struct Physics2DAccess;
  void attach();
  void detach();

  b2Fixture* fixture_ = nullptr;
  b2Body* staticBody_ = nullptr;  // owned when there is no rigidbody
  detail::BodyRecord staticRecord_;
  Rigidbody2D* rigidbody_ = nullptr;
  int layer_ = 0;  // the object's layer when attached
};

class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = {1, 1}, const Collider2DDef& def = {}) : Collider2D(Shape::Box, def) {
    size_ = size;
  }
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);
};

class CircleCollider2D : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f, const Collider2DDef& def = {}) : Collider2D(Shape::Circle, def) {
    radius_ = radius;
  }
  float radius() const { return radius_; }
  void setRadius(float radius);
};

/// A convex polygon of 3 to 8 points in local space (the convex hull is used).
class PolygonCollider2D : public Collider2D {
 public:
  explicit PolygonCollider2D(std::vector<Vec2> points, const Collider2DDef& def = {})
      : Collider2D(Shape::Polygon, def) {
    points_ = std::move(points);
  }
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);
};

}  // namespace engine
