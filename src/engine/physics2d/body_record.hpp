// Internal: the per-body bookkeeping Physics2D keeps in its registry, so that a physics step
// touches only bodies and never searches the object tree.
#pragma once

#include <cstddef>

#include "engine/core/math.hpp"
#include "engine/scene/transform.hpp"

class b2Body;

namespace engine {

class Rigidbody2D;

namespace detail {

/// Registered, it watches its transform: a change of the local pose queues it for the next
/// step's teleport check.
struct BodyRecord : TransformWatch {
  b2Body* body = nullptr;
  Transform* transform = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null for a static collider's own body
  // The transform's local pose as physics last left it; a difference means game code moved
  // the object (a teleport) or rescaled it.
  Vec3 localPosition;
  float localRotation = 0;
  Vec3 localScale;
  bool wasAwake = true;       // written back in the last step
  size_t index = size_t(-1);  // slot in the registry

  /// Starts tracking `b` for the object of `t`, from the pose it has now.
  void track(b2Body* b, Transform& t, Rigidbody2D* rb, bool awake);
};

}  // namespace detail
}  // namespace engine
