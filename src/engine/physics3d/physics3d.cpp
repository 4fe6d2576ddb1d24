/*
 * Binds components to a Bullet world: attaching a collider builds a Bullet body from its
 * transform, shape settings and the active rigidbody on its object, and detaching removes it. The
 * collider owns that body, while the service keeps a list of attached colliders that each step
 * walks. A step runs in a fixed order: game-set poses go in, Bullet steps, moved poses come out,
 * contacts are compared with the last step's, and only then do callbacks run. Rigidbody settings
 * act through a rebuild of the collider's body, whereas velocities, forces and impulses go
 * straight to the live one.
 */
#include "engine/physics3d/physics3d.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Uses the world position and the angle about z in radians; scale is left out because attach
// builds it into the shape.
btTransform poseOf(const Transform& t) {
  btTransform x;
  x.setIdentity();
  x.setOrigin(toBt(t.position()));
  x.setRotation(btQuaternion(btVector3(0, 0, 1), t.rotation() * kDegToRad));
  return x;
}

Physics3D* findPhysics3D(Component& c) {
  Physics3D* p = c.world().findService<Physics3D>();
  if (!p) {
    // Static, so the error is logged once per process, not once per collider or per world.
    static bool warned = false;
    if (!warned) log::error("physics3d: a 3D collider exists but the world has no Physics3D service");
    warned = true;
  }
  return p;
}
}  // namespace

// The order of the first three members matters: they are destroyed in reverse, so the body goes
// before the compound it points to, and the compound before its child.
struct Collider3D::Body {
  std::unique_ptr<btCollisionShape> child;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  Physics3D* physics = nullptr;
  bool dynamic = false;
  bool kinematic = false;
  // The transform's local values as last exchanged with Bullet. takeOverPoses takes any difference
  // from them as a change made by game code.
  Vec3 localPosition, localScale;
  float localRotation = 0;
  // This collider's slot in Impl::colliders, kept current so that detach needs no search.
  size_t index = 0;
};

namespace {

/// Bullet's pools start at 4,096 manifolds and 4,096 algorithms (3.6 MB) for worlds of
/// thousands of bodies; the mud's few dozen need far fewer, and a full pool falls back to the
/// heap.
btDefaultCollisionConstructionInfo smallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

struct Physics3D::Impl {
  // The world holds pointers to the four objects above it, so they must be declared first: they
  // are then built before it and destroyed after it.
  btDefaultCollisionConfiguration config{smallPools()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<Collider3D*> colliders;

  // A contact between two colliders, stored with the lower address in a, so that one contact gives
  // the same pair whichever body Bullet lists first.
  struct Pair {
    Collider3D* a;
    Collider3D* b;
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
  };
  // previous stays sorted between steps, because the lookups in it are binary searches.
  std::vector<Pair> touching, previous;
  struct Event {
    bool begin;
    bool trigger;
    // Refs, because a callback may destroy a collider before its event is delivered; get() then
    // gives null.
    Ref<Collider3D> a, b;
    int count = 0;
    std::array<ContactPoint3D, 4> points{};  // normals from b towards a
    Vec3 relativeVelocity;                   // of b relative to a
  };
  std::vector<Event> events;

  // The steps of fixedStep, in order around Bullet's own step.
  void takeOverPoses();
  void writeBackPoses();
  void collectContactEvents();
  void deliverContactEvents();
  static void deliver(const Ref<Collider3D>& selfRef, const Ref<Collider3D>& otherRef, const Event& e, float sign);

  // Drops the raw pointers to a collider that leaves the world. Its contacts then end without an
  // exit event. Erasing keeps the remaining pairs in order, so previous stays sorted.
  void forget(Collider3D* c) {
    auto gone = [c](const Pair& p) { return p.a == c || p.b == c; };
    previous.erase(std::remove_if(previous.begin(), previous.end(), gone), previous.end());
  }
};

// --- service ---------------------------------------------------------------------------------

Physics3D::Physics3D(World& world, const Physics3DDef& def) : world_(world), impl_(std::make_unique<Impl>()) {
  impl_->world.setGravity(toBt(def.gravity));
}

Physics3D::~Physics3D() {
  // The colliders own the bodies, so this only takes them out of the world before it is destroyed.
  for (Collider3D* c : impl_->colliders) impl_->world.removeRigidBody(c->body_->body.get());
}

Vec3 Physics3D::gravity() const { return toVec(impl_->world.getGravity()); }
void Physics3D::setGravity(Vec3 gravity) { impl_->world.setGravity(toBt(gravity)); }
size_t Physics3D::bodyCount() const { return impl_->colliders.size(); }

void Physics3D::fixedStep(float dt) {
  Impl& m = *impl_;
  m.takeOverPoses();
  // Zero substeps makes Bullet advance by exactly dt in one step, with no time carried over or
  // interpolated. With dt 0 the poses and contacts are still handled.
  if (dt > 0) m.world.stepSimulation(dt, 0, dt);
  m.writeBackPoses();
  m.collectContactEvents();
  m.deliverContactEvents();
}

// Poses that game code set since the last step; kinematic bodies follow their transform.
void Physics3D::Impl::takeOverPoses() {
  const auto before = colliders;  // a rescale rebuilds (and re-registers) a collider
  for (Collider3D* c : before) {
    Collider3D::Body& b = *c->body_;
    const Transform& t = c->transform();
    if (t.localScale() != b.localScale) {
      c->rebuild();
      // attach has already read the current pose and recorded it, so nothing is left to take over.
      continue;
    }
    if (t.localPosition() == b.localPosition && t.localRotation() == b.localRotation) continue;
    b.localPosition = t.localPosition();
    b.localRotation = t.localRotation();
    b.body->setWorldTransform(poseOf(t));
    b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    // A sleeping body would not react to its new place, so it is woken. The others never sleep
    // (see attach) and get their broadphase box refreshed instead.
    if (b.dynamic) b.body->activate(true);
    else
      world.updateSingleAabb(b.body.get());
  }
}

// The step's poses of the bodies that moved, onto their transforms.
void Physics3D::Impl::writeBackPoses() {
  for (Collider3D* c : colliders) {
    Collider3D::Body& b = *c->body_;
    // Sleeping bodies have not moved, so their transforms are left untouched.
    if (!b.dynamic || !b.body->isActive()) continue;
    Transform& t = c->transform();
    const btTransform& x = b.body->getWorldTransform();
    btScalar yaw, pitch, roll;
    // The first angle is the one about z, between -180 and 180 degrees: an active body that was
    // set to 270 is written back as -90.
    x.getRotation().getEulerZYX(yaw, pitch, roll);
    t.setPosition(toVec(x.getOrigin()));
    t.setRotation(float(yaw) * kRadToDeg);
    // Read back from the transform, not taken from Bullet: these are local values, and they must
    // match exactly or the next takeOverPoses would take this write for a move by game code.
    b.localPosition = t.localPosition();
    b.localRotation = t.localRotation();
  }
}

// Contacts that began or ended in this step, captured before any callback can free a body.
void Physics3D::Impl::collectContactEvents() {
  touching.clear();
  events.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* pm = dispatcher.getManifoldByIndexInternal(i);
    bool touchingNow = false;
    // Bullet also keeps points that are close but still apart; only a negative distance, an
    // overlap, counts as touching.
    for (int k = 0; k < pm->getNumContacts(); ++k)
      if (pm->getContactPoint(k).getDistance() < 0) touchingNow = true;
    if (!touchingNow) continue;
    auto* a = static_cast<Collider3D*>(pm->getBody0()->getUserPointer());
    auto* bb = static_cast<Collider3D*>(pm->getBody1()->getUserPointer());
    if (!a || !bb) continue;
    const bool swap = bb < a;
    Pair pair{swap ? bb : a, swap ? a : bb};
    touching.push_back(pair);
    // Touching in the last step too, so nothing began. The pair is already in touching, which
    // keeps it from being reported as ended below.
    if (std::binary_search(previous.begin(), previous.end(), pair)) continue;
    Event& e = events.emplace_back();
    e.begin = true;
    e.trigger = a->isTrigger() || bb->isTrigger();
    e.a = pair.a;
    e.b = pair.b;
    // Once the pair touches, all its points are passed on up to the array's four, including those
    // still slightly apart.
    for (int k = 0; k < pm->getNumContacts() && e.count < 4; ++k) {
      const btManifoldPoint& p = pm->getContactPoint(k);
      // Bullet's normal points from body1 towards body0.
      const Vec3 n = toVec(p.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
      // The normal was flipped if the pair was swapped, so it points towards pair.a; the position
      // is likewise the one on pair.a's surface.
      e.points[size_t(e.count++)] = {toVec(swap ? p.getPositionWorldOnB() : p.getPositionWorldOnA()), n};
    }
    auto* ra = btRigidBody::upcast(pair.a->body_->body.get());
    auto* rb = btRigidBody::upcast(pair.b->body_->body.get());
    // Taken after the solver ran. With a moving at 3 along x and b at -2 this is -5; deliver gives
    // a -5 and b +5.
    e.relativeVelocity = toVec(rb->getLinearVelocity() - ra->getLinearVelocity());
  }
  // Sorted and without duplicates, both for the search below and because this list becomes
  // previous.
  std::sort(touching.begin(), touching.end());
  touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
  // Pairs that touched in the last step but not in this one have ended; their events carry no
  // points and no velocity.
  for (const Pair& p : previous)
    if (!std::binary_search(touching.begin(), touching.end(), p)) {
      Event& e = events.emplace_back();
      e.begin = false;
      e.trigger = p.a->isTrigger() || p.b->isTrigger();
      e.a = p.a;
      e.b = p.b;
    }
  std::swap(previous, touching);
}

// Callbacks may create or destroy anything; dead sides are skipped.
void Physics3D::Impl::deliverContactEvents() {
  // Moved to a local list, so that nothing a callback does to events can disturb this loop.
  const auto due = std::move(events);
  events.clear();
  for (const Event& e : due) {
    deliver(e.a, e.b, e, 1.0f);
    deliver(e.b, e.a, e, -1.0f);
  }
}

// One side of a contact event, to every listener on `selfRef`'s object; `sign` turns the
// normals and the velocity to that side.
void Physics3D::Impl::deliver(const Ref<Collider3D>& selfRef, const Ref<Collider3D>& otherRef, const Event& e,
                              float sign) {
  Collider3D* self = selfRef.get();
  Collider3D* other = otherRef.get();
  if (!self || !other) return;
  Collision3D col;
  col.collider = other;
  col.rigidbody = other->attachedRigidbody();
  col.gameObject = &other->gameObject();
  col.relativeVelocity = e.relativeVelocity * sign;
  col.contactCount = e.count;
  for (int k = 0; k < e.count; ++k)
    col.points[size_t(k)] = {e.points[size_t(k)].point, e.points[size_t(k)].normal * sign};
  // A listener may destroy its own object, so the object is looked up again through the Ref on
  // each turn.
  Ref<GameObject> object(&self->gameObject());
  // Goes by index and asks for the size each time, since a listener may add or remove components
  // and so invalidate an iterator. The loop also ends once the other collider is gone, because col
  // and the trigger calls refer to it.
  for (size_t i = 0;; ++i) {
    GameObject* o = object.get();
    if (!o || i >= o->components().size() || !otherRef.get()) return;
    Component* comp = o->components()[i].get();
    if (!comp->alive() || !comp->hasAwoken()) continue;
    auto* l = dynamic_cast<Collision3DListener*>(comp);
    if (!l) continue;
    if (e.trigger) e.begin ? l->onTriggerEnter3D(*other) : l->onTriggerExit3D(*other);
    else
      e.begin ? l->onCollisionEnter3D(col) : l->onCollisionExit3D(col);
  }
}

namespace {
// Bullet's nearest-hit callback with one more filter: bodies flagged as having no contact
// response, which attach sets for triggers, are passed over unless asked for.
struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
  bool triggers;
  ClosestRay(const btVector3& from, const btVector3& to, bool t) : ClosestRayResultCallback(from, to), triggers(t) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
    auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
    return triggers || !(obj->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
  }
};
}  // namespace

// Tests against the poses Bullet holds: a transform moved since the last step counts only once the
// next step takes it over or its collider is rebuilt.
std::optional<RaycastHit3D> Physics3D::raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                               bool hitTriggers) {
  const float len = direction.length();
  // Written as a negated comparison so that a NaN distance is refused too.
  if (len <= 0 || !(maxDistance > 0)) return std::nullopt;
  const btVector3 from = toBt(origin);
  // The direction need not be unit length: (0, 0, -2) with distance 10 is scaled by 5 and ends 10
  // units away, and a hit at fraction 0.25 is then at 2.5. The cap keeps the end point finite for
  // an infinite distance.
  const btVector3 to = toBt(origin + direction * (std::min(maxDistance, 1.0e6f) / len));
  ClosestRay cb(from, to, hitTriggers);
  // All group bits are set, so only layerMask decides. A body's group is its layer's bit: layer 3
  // gives 8, which mask 8 lets through and mask 4 does not.
  cb.m_collisionFilterGroup = int(0xFFFFFFFFu);
  cb.m_collisionFilterMask = int(layerMask);
  impl_->world.rayTest(from, to, cb);
  if (!cb.hasHit()) return std::nullopt;
  RaycastHit3D hit;
  hit.point = toVec(cb.m_hitPointWorld);
  hit.normal = toVec(cb.m_hitNormalWorld.normalized());
  hit.distance = float(cb.m_closestHitFraction) * (to - from).length();
  hit.collider = static_cast<Collider3D*>(cb.m_collisionObject->getUserPointer());
  hit.rigidbody = hit.collider ? hit.collider->attachedRigidbody() : nullptr;
  return hit;
}

// --- colliders -------------------------------------------------------------------------------

Collider3D::Collider3D(Shape shape, const Collider3DDef& def) : shape_(shape), def_(def) {}
// Defined here because the unique_ptr needs the complete Body to delete it.
Collider3D::~Collider3D() = default;

void Collider3D::onEnable() { attach(); }
void Collider3D::onDisable() { detach(); }
void Collider3D::onDestroy() { detach(); }

void Collider3D::rebuild() {
  // Without a body there is nothing to redo; a later attach reads the new values anyway.
  if (!body_) return;
  detach(true);
  attach();
}

// Does nothing if already attached, so it may be called repeatedly. Everything is read afresh from
// the components, which is why a rebuild is enough to apply a changed setting.
void Collider3D::attach() {
  if (body_ || !alive()) return;
  Physics3D* physics = findPhysics3D(*this);
  if (!physics) return;
  Rigidbody3D* rb = gameObject().getComponent<Rigidbody3D>();
  // A disabled rigidbody counts as none, and the collider becomes static.
  rigidbody_ = rb && rb->active_ ? rb : nullptr;
  const Transform& t = transform();
  const Vec3 s = t.lossyScale();
  // Extents need positive scales, but the centre offset below keeps the sign so that a mirrored
  // object mirrors it. Scale (-2, 1, 1) with size (1, 1, 1) and centre (0.5, 0, 0) gives half
  // extents (1, 0.5, 0.5) and offset (-1, 0, 0).
  const Vec3 as{std::abs(s.x), std::abs(s.y), std::abs(s.z)};

  auto b = std::make_unique<Body>();
  b->physics = physics;
  // A sphere cannot be stretched, so the largest axis scale sets its radius.
  if (shape_ == Shape::Sphere)
    b->child = std::make_unique<btSphereShape>(std::abs(radius_) * std::max({as.x, as.y, as.z}));
  else
    b->child = std::make_unique<btBoxShape>(
        btVector3(std::abs(size_.x) * as.x, std::abs(size_.y) * as.y, std::abs(size_.z) * as.z) * 0.5f);
  // The compound exists to carry the centre offset: the body's origin stays at the object's
  // position, and the body turns about that point, not about the collider's centre.
  b->compound = std::make_unique<btCompoundShape>(false, 1);
  btTransform offset;
  offset.setIdentity();
  offset.setOrigin(btVector3(def_.center.x * s.x, def_.center.y * s.y, def_.center.z * s.z));
  b->compound->addChildShape(offset, b->child.get());

  b->dynamic = rigidbody_ && !rigidbody_->def_.isKinematic;
  b->kinematic = rigidbody_ && rigidbody_->def_.isKinematic;
  // Bullet takes mass 0 to mean immovable, so a dynamic body gets at least 0.0001.
  const float mass = b->dynamic ? std::max(rigidbody_->def_.mass, 1e-4f) : 0.0f;
  btVector3 inertia(0, 0, 0);
  if (b->dynamic) b->compound->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo ci(mass, nullptr, b->compound.get(), inertia);
  ci.m_startWorldTransform = poseOf(t);
  ci.m_friction = def_.friction;
  ci.m_restitution = def_.bounciness;
  // Bullet's damping is the share of velocity lost per second, hence the range 0 to 1: 0.5 halves
  // the speed in one second.
  if (rigidbody_) ci.m_linearDamping = std::clamp(rigidbody_->def_.drag, 0.0f, 1.0f);
  b->body = std::make_unique<btRigidBody>(ci);
  btRigidBody& body = *b->body;
  body.setUserPointer(this);
  int flags = body.getCollisionFlags();
  if (def_.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (b->kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (!rigidbody_) flags |= btCollisionObject::CF_STATIC_OBJECT;
  body.setCollisionFlags(flags);
  // Bullet skips pairs in which both bodies sleep, so these stay active to keep contacts with
  // sleeping bodies up to date. It must come before addRigidBody, which puts static bodies to
  // sleep otherwise.
  if (!b->dynamic) body.setActivationState(DISABLE_DEACTIVATION);
  if (b->dynamic) {
    body.setAngularFactor(btVector3(0, 0, 1));  // the transform holds only an angle about z
    body.setLinearVelocity(toBt(rigidbody_->def_.velocity));
    // Must be set before addRigidBody, which gives the body the world's gravity unless this flag
    // is there. The flag also shields it from later changes of the world's gravity.
    if (!rigidbody_->def_.useGravity) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  }
  // The mask accepts every group, so layers do not limit which bodies collide; they serve to
  // filter rays.
  physics->impl_->world.addRigidBody(&body, int(1u << gameObject().layer()), int(0xFFFFFFFFu));
  if (b->dynamic && !rigidbody_->def_.useGravity) body.setGravity(btVector3(0, 0, 0));
  b->localPosition = t.localPosition();
  b->localRotation = t.localRotation();
  b->localScale = t.localScale();
  b->index = physics->impl_->colliders.size();
  physics->impl_->colliders.push_back(this);
  body_ = std::move(b);
}

void Collider3D::detach(bool keepContacts) {
  if (!body_) return;
  Physics3D::Impl& m = *body_->physics->impl_;
  // The world holds a plain pointer to the body, so it must let go before body_ is reset.
  m.world.removeRigidBody(body_->body.get());
  if (!keepContacts) m.forget(this);
  auto& list = m.colliders;
  const size_t i = body_->index;
  // Removal by moving the last collider into the gap: with five attached and slot 1 leaving, the
  // one in slot 4 moves to 1. If this is the last one, it is assigned to itself, so body_ must
  // still exist here.
  list[i] = list.back();
  list[i]->body_->index = i;
  list.pop_back();
  body_.reset();
  rigidbody_ = nullptr;
}

// --- rigidbody -------------------------------------------------------------------------------

Collider3D* Rigidbody3D::collider() const { return gameObject().getComponent<Collider3D>(); }

// Without a collider nothing happens; the collider looks for the rigidbody when it attaches, so
// the two may be enabled in either order.
void Rigidbody3D::apply() {
  if (Collider3D* c = collider()) c->rebuild();
}

void Rigidbody3D::onEnable() {
  // Set before apply, because attach reads it to decide whether the rigidbody counts.
  active_ = true;
  apply();
}
void Rigidbody3D::onDisable() {
  active_ = false;
  apply();
}

void Rigidbody3D::setMass(float mass) {
  def_.mass = mass;
  apply();
}
void Rigidbody3D::setIsKinematic(bool kinematic) {
  if (def_.isKinematic == kinematic) return;
  // The rebuilt body starts from def_.velocity, so the live velocity is saved first; otherwise the
  // switch would bring back an old one.
  def_.velocity = velocity();
  def_.isKinematic = kinematic;
  apply();
}
void Rigidbody3D::setUseGravity(bool use) {
  def_.velocity = velocity();
  def_.useGravity = use;
  apply();
}

// The live velocity while the collider's body was built with this rigidbody, otherwise the stored
// one that the next body will start with.
Vec3 Rigidbody3D::velocity() const {
  Collider3D* c = collider();
  if (c && c->body_ && c->rigidbody_ == this) return toVec(c->body_->body->getLinearVelocity());
  return def_.velocity;
}

void Rigidbody3D::setVelocity(Vec3 velocity) {
  // Stored even when there is no body yet, so that attach can apply it.
  def_.velocity = velocity;
  Collider3D* c = collider();
  if (!c || !c->body_ || c->rigidbody_ != this) return;
  c->body_->body->setLinearVelocity(toBt(velocity));
  c->body_->body->activate(true);
}

void Rigidbody3D::addForce(Vec3 force) {
  Collider3D* c = collider();
  if (!c || !c->body_ || !c->body_->dynamic) return;
  // Bullet gathers forces until its next step and then clears them, so a lasting push needs a call
  // before each step.
  c->body_->body->applyCentralForce(toBt(force));
  c->body_->body->activate(true);
}

void Rigidbody3D::addImpulse(Vec3 impulse) {
  Collider3D* c = collider();
  if (!c || !c->body_ || !c->body_->dynamic) return;
  // Changes the velocity at once by impulse over mass: 6 on a mass of 2 adds 3. The body is woken
  // afterwards, since a sleeping one would not move.
  c->body_->body->applyCentralImpulse(toBt(impulse));
  c->body_->body->activate(true);
}

}  // namespace engine
