// The 2D physics world as an engine service (1 world unit = 1 Box2D metre):
//   world.addService(std::make_unique<engine::Physics2D>(world));
// It steps in fixedStep with the step length it is given. Before a step it takes over
// transforms that game code moved (teleports); after it, it writes body poses back to the
// transforms and then delivers the contacts and triggers buffered during the step to every
// component of both objects (Box2D forbids world changes inside its callbacks; here a callback
// may create, move or destroy anything). Queries see the world as of the last step plus any
// bodies created since.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/fixed_joint2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/scene/service.hpp"

class b2World;
class b2Body;

namespace engine {

class World;

struct Physics2DDef {
  Vec2 gravity{0, -9.81f};  ///< world units per second squared
  int velocityIterations = 8;
  int positionIterations = 3;
};

class Physics2D : public Service {
 public:
  explicit Physics2D(World& world, const Physics2DDef& def = {});
  ~Physics2D() override;

  void fixedStep(float dt) override;

  World& world() const { return world_; }
  Vec2 gravity() const;
  void setGravity(Vec2 gravity);

  /// Layer collision matrix (layers 0..31); every pair collides by default.
  void setLayerCollision(int layerA, int layerB, bool collide);
  bool layersCollide(int layerA, int layerB) const;
  /// The layers a collider on `layer` collides with, as a bit mask.
  uint32_t collisionMask(int layer) const;

  // --- queries ---------------------------------------------------------------------------------
  // Only colliders whose layer bit is in `layerMask`; triggers only when `hitTriggers`. A cast
  // that starts inside a collider reports it at distance 0. `direction` need not be unit length.

  std::optional<RaycastHit2D> raycast(Vec2 origin, Vec2 direction, float distance = kInfiniteDistance,
                                      uint32_t layerMask = kAllLayers, bool hitTriggers = false);
  /// Sweeps a box of `size` (world units) rotated by `angleDeg` from `center` along `direction`.
  std::optional<RaycastHit2D> boxCast(Vec2 center, Vec2 size, float angleDeg, Vec2 direction,
                                      float distance = kInfiniteDistance, uint32_t layerMask = kAllLayers,
                                      bool hitTriggers = false);
  std::optional<RaycastHit2D> circleCast(Vec2 center, float radius, Vec2 direction, float distance = kInfiniteDistance,
                                         uint32_t layerMask = kAllLayers, bool hitTriggers = false);
  /// Every collider the circle touches on the way, nearest first. A zero direction (or zero
  /// distance) reports every collider overlapping the circle where it stands.
  std::vector<RaycastHit2D> circleCastAll(Vec2 center, float radius, Vec2 direction, float distance = kInfiniteDistance,
                                          uint32_t layerMask = kAllLayers, bool hitTriggers = false);
  Collider2D* overlapPoint(Vec2 point, uint32_t layerMask = kAllLayers, bool hitTriggers = false);
  Collider2D* overlapBox(Vec2 center, Vec2 size, float angleDeg, uint32_t layerMask = kAllLayers,
                         bool hitTriggers = false);
  Collider2D* overlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers, bool hitTriggers = false);
  std::vector<Collider2D*> overlapBoxAll(Vec2 center, Vec2 size, float angleDeg, uint32_t layerMask = kAllLayers,
                                         bool hitTriggers = false);
  std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, uint32_t layerMask = kAllLayers,
                                            bool hitTriggers = false);

  /// Bodies in the world (rigidbodies and static colliders' own bodies).
  size_t bodyCount() const;
  /// Brings pending attachments up to date (done before every step and query).
  void flush();

  struct Impl;

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class FixedJoint2D;
  friend struct Physics2DAccess;
  b2World& b2world();
  b2Body* groundBody();
  void registerBody(detail::BodyRecord& record);
  void unregisterBody(detail::BodyRecord& record);
  void queueReattach(Collider2D& collider);
  void queueMove(Rigidbody2D& body);
  void watchJoint(FixedJoint2D& joint);
  void unwatchJoint(FixedJoint2D& joint);
  void deliverContacts();
  void syncBeforeStep(float dt);
  void syncAfterStep(float dt);

  World& world_;
  Physics2DDef def_;
  uint32_t matrix_[32];
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
