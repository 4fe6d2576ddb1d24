// What 2D contacts and queries report: contact points, collisions delivered to components
// after a physics step, and query hits. All positions are world units, velocities world units
// per second.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include "engine/core/math.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;

/// Every layer (the default mask of queries).
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
/// "No limit" for query distances.
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

struct ContactPoint2D {
  Vec2 point;            ///< world position of the contact
  Vec2 normal;           ///< unit normal pointing from the other collider towards this one
  float separation = 0;  ///< negative when the shapes overlap, world units
};

/// One side's view of a contact between two non-trigger colliders. `collider`, `rigidbody` and
/// `gameObject` are the other side; `otherCollider`/`otherRigidbody` are the receiver's own.
/// Valid only during the callback.
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;       ///< null when the other collider is static
  Rigidbody2D* otherRigidbody = nullptr;  ///< null when the receiver's collider is static
  GameObject* gameObject = nullptr;
  /// Velocity of the other body relative to the receiver when the contact began.
  Vec2 relativeVelocity;
  std::array<ContactPoint2D, 2> points{};
  int contactCount = 0;  ///< 0 for exits

  std::span<const ContactPoint2D> contacts() const { return {points.data(), size_t(contactCount)}; }
};

struct RaycastHit2D {
  Vec2 point;          ///< where the ray or swept shape first touches the collider
  Vec2 normal;         ///< surface normal of the hit collider at `point`
  float distance = 0;  ///< along the (normalised) direction, world units; 0 if started inside
  float fraction = 0;  ///< distance / the query's distance (0 for unlimited queries)
  Vec2 centroid;       ///< centre of the cast shape at the moment of the hit
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
};

}  // namespace engine
