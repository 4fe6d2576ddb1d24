// Internal to the physics2d module: the Box2D side of Physics2D and small conversions.
#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/object.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/scene/world.hpp"

namespace engine {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 toVec(b2Vec2 v) { return {v.x, v.y}; }

/// A begin or end of contact recorded during a step, delivered after it.
struct ContactEvent {
  bool begin = true;
  bool trigger = false;
  Ref<Collider2D> a, b;
  b2Vec2 normal{0, 0};            // from a towards b
  b2Vec2 relativeVelocity{0, 0};  // velocity of b relative to a
  int pointCount = 0;
  b2Vec2 points[b2_maxManifoldPoints];
  float separations[b2_maxManifoldPoints];
};

struct Physics2D::Impl : b2ContactListener, b2DestructionListener, b2ContactFilter {
  explicit Impl(Physics2D& physics, b2Vec2 gravity) : owner(physics), world(gravity) {
    world.SetContactListener(this);
    world.SetDestructionListener(this);
    world.SetContactFilter(this);
  }

  void BeginContact(b2Contact* contact) override { record(contact, true); }
  void EndContact(b2Contact* contact) override { record(contact, false); }
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;
  void record(b2Contact* contact, bool begin);
  /// Box2D's own filter has 16 category bits; layers go up to 31, so pairs ask the matrix.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  Physics2D& owner;
  b2World world;
  b2Body* ground = nullptr;  // the anchor of joints welded to the world
  std::vector<detail::BodyRecord*> bodies;
  // Bodies whose transform changed since the last step (queued by the transform), and the
  // ones being checked now; both keep their room, so a step allocates nothing.
  std::vector<TransformWatch*> moved;
  std::vector<TransformWatch*> checking;
  std::vector<Ref<Collider2D>> reattach;
  std::vector<Ref<Rigidbody2D>> movers;
  std::vector<FixedJoint2D*> breakable;
  std::vector<ContactEvent> events;      // filled during the step (and by destruction)
  std::vector<ContactEvent> delivering;  // being delivered; swapped with `events`
};

/// Finds the world's Physics2D, logging once per world when there is none.
Physics2D* findPhysics2D(Component& c);

inline Collider2D* colliderOf(const b2Fixture* f) {
  // GetUserData is not const in Box2D 2.4.
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

/// Whether a query with this mask sees the fixture.
inline bool queryAccepts(const b2Fixture* f, uint32_t layerMask, bool hitTriggers) {
  const Collider2D* c = colliderOf(f);
  if (!c || (!hitTriggers && f->IsSensor())) return false;
  return (layerMask >> c->layer()) & 1u;
}

}  // namespace engine
