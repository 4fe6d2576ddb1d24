#include "engine/physics2d/physics2d.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/physics2d/physics2d_internal.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

Physics2D* findPhysics2D(Component& c) {
  Physics2D* p = c.world().findService<Physics2D>();
  if (!p) {
    static bool warned = false;
    if (!warned) log::error("physics2d: a 2D collider or body exists but the world has no Physics2D service");
    warned = true;
  }
  return p;
}

Physics2D::Physics2D(World& world, const Physics2DDef& def)
    : world_(world), def_(def), impl_(std::make_unique<Impl>(*this, toB2(def.gravity))) {
  std::fill(std::begin(matrix_), std::end(matrix_), kAllLayers);
  // A tower of a few hundred bricks: room for every body and its contacts without growing.
  impl_->bodies.reserve(512);
  impl_->moved.reserve(512);
  impl_->checking.reserve(512);
  impl_->events.reserve(256);
  impl_->delivering.reserve(256);
  impl_->movers.reserve(16);
}

// The world destroys every object (and so every body) before its services; a body still
// registered stops watching its transform all the same.
Physics2D::~Physics2D() {
  for (detail::BodyRecord* r : impl_->bodies) r->transform->removeWatch(*r);
}

b2World& Physics2D::b2world() { return impl_->world; }

b2Body* Physics2D::groundBody() {
  if (!impl_->ground) {
    b2BodyDef bd;
    impl_->ground = impl_->world.CreateBody(&bd);
  }
  return impl_->ground;
}

Vec2 Physics2D::gravity() const { return toVec(impl_->world.GetGravity()); }
void Physics2D::setGravity(Vec2 gravity) {
  impl_->world.SetGravity(toB2(gravity));
  for (detail::BodyRecord* r : impl_->bodies) r->body->SetAwake(r->body->GetType() != b2_staticBody);
}

size_t Physics2D::bodyCount() const { return impl_->bodies.size(); }

// --- layers ----------------------------------------------------------------------------------

void Physics2D::setLayerCollision(int layerA, int layerB, bool collide) {
  assert(layerA >= 0 && layerA < 32 && layerB >= 0 && layerB < 32);
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
  const uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
  if (collide) {
    matrix_[layerA] |= bitB;
    matrix_[layerB] |= bitA;
  } else {
    matrix_[layerA] &= ~bitB;
    matrix_[layerB] &= ~bitA;
  }
  for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

bool Physics2D::layersCollide(int layerA, int layerB) const {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
  return (matrix_[layerA] >> layerB) & 1u;
}

uint32_t Physics2D::collisionMask(int layer) const { return (layer >= 0 && layer < 32) ? matrix_[layer] : 0; }

// --- registry --------------------------------------------------------------------------------

void detail::BodyRecord::track(b2Body* b, Transform& t, Rigidbody2D* rb, bool awake) {
  body = b;
  transform = &t;
  rigidbody = rb;
  localPosition = t.localPosition();
  localRotation = t.localRotation();
  localScale = t.localScale();
  wasAwake = awake;
}

void Physics2D::registerBody(detail::BodyRecord& record) {
  record.index = impl_->bodies.size();
  impl_->bodies.push_back(&record);
  record.queue = &impl_->moved;
  record.queued = record.reparented = false;
  record.transform->addWatch(record);
}

void Physics2D::unregisterBody(detail::BodyRecord& record) {
  auto& v = impl_->bodies;
  if (record.index >= v.size() || v[record.index] != &record) return;
  v[record.index] = v.back();
  v[record.index]->index = record.index;
  v.pop_back();
  record.index = size_t(-1);
  record.transform->removeWatch(record);
  if (record.queued) {
    auto& moved = impl_->moved;
    moved.erase(std::remove(moved.begin(), moved.end(), &record), moved.end());
    record.queued = false;  // also read while checking: a record gone since it was queued is skipped
  }
}

void Physics2D::queueReattach(Collider2D& collider) { impl_->reattach.emplace_back(&collider); }
void Physics2D::queueMove(Rigidbody2D& body) { impl_->movers.emplace_back(&body); }
void Physics2D::watchJoint(FixedJoint2D& joint) {
  auto& v = impl_->breakable;
  if (std::find(v.begin(), v.end(), &joint) == v.end()) v.push_back(&joint);
}
void Physics2D::unwatchJoint(FixedJoint2D& joint) {
  auto& v = impl_->breakable;
  v.erase(std::remove(v.begin(), v.end(), &joint), v.end());
}

void Physics2D::flush() {
  if (impl_->reattach.empty()) return;
  auto pending = std::move(impl_->reattach);
  impl_->reattach.clear();
  for (auto& ref : pending)
    if (Collider2D* c = ref.get(); c && !c->fixture_ && c->isActiveAndEnabled()) c->attach();
}

// --- Box2D callbacks -------------------------------------------------------------------------

void Physics2D::Impl::record(b2Contact* contact, bool begin) {
  Collider2D* a = colliderOf(contact->GetFixtureA());
  Collider2D* b = colliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  ContactEvent& e = events.emplace_back();
  e.begin = begin;
  e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  e.a = a;
  e.b = b;
  if (!begin || e.trigger) return;
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  e.pointCount = contact->GetManifold()->pointCount;
  e.normal = wm.normal;
  for (int i = 0; i < e.pointCount; ++i) {
    e.points[i] = wm.points[i];
    e.separations[i] = wm.separations[i];
  }
  const b2Vec2 at = e.pointCount > 0 ? wm.points[0] : contact->GetFixtureB()->GetBody()->GetPosition();
  e.relativeVelocity = contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                       contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(at);
}

bool Physics2D::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider2D* ca = colliderOf(a);
  const Collider2D* cb = colliderOf(b);
  if (!ca || !cb) return true;
  return owner.layersCollide(ca->layer(), cb->layer());
}

void Physics2D::Impl::SayGoodbye(b2Fixture* fixture) {
  // A body went with its fixtures (its Rigidbody2D was removed): the colliders that are still
  // around become static, or move to another body, at the next flush.
  Collider2D* c = colliderOf(fixture);
  if (!c || c->fixture_ != fixture) return;
  c->fixture_ = nullptr;
  if (Rigidbody2D* rb = c->rigidbody_) {
    auto& list = rb->colliders_;
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
  }
  c->rigidbody_ = nullptr;
  if (c->alive()) reattach.emplace_back(c);
}

void Physics2D::Impl::SayGoodbye(b2Joint* joint) {
  auto* j = reinterpret_cast<FixedJoint2D*>(joint->GetUserData().pointer);
  if (!j || j->joint_ != joint) return;
  j->joint_ = nullptr;
  owner.unwatchJoint(*j);
}

// --- stepping --------------------------------------------------------------------------------

namespace {

void rebuildCollidersOf(detail::BodyRecord& r) {
  GameObject& o = r.transform->gameObject();
  if (r.rigidbody) {
    const auto colliders = r.rigidbody->attachedColliders();  // rebuilding edits the list
    for (Collider2D* c : colliders)
      if (&c->gameObject() == &o) c->rebuild();
  } else {
    for (Collider2D* c : o.getComponents<Collider2D>())
      if (c->isAttached() && !c->attachedRigidbody()) c->rebuild();
  }
}

}  // namespace

void Physics2D::syncBeforeStep(float dt) {
  flush();
  // Teleports: the transform differs from what physics wrote last. Only transforms changed
  // since the last step can differ; they are checked in registry order, as Box2D sees them.
  auto& checking = impl_->checking;
  std::swap(impl_->moved, checking);
  std::sort(checking.begin(), checking.end(), [](const TransformWatch* a, const TransformWatch* b) {
    return static_cast<const detail::BodyRecord*>(a)->index < static_cast<const detail::BodyRecord*>(b)->index;
  });
  for (TransformWatch* w : checking) {
    if (!w->queued) continue;  // unregistered (or registered anew) since
    w->queued = false;
    detail::BodyRecord& r = static_cast<detail::BodyRecord&>(*w);
    const Transform& t = *r.transform;
    const Vec3 lp = t.localPosition();
    const float lr = t.localRotation();
    const bool placed = lp != r.localPosition || lr != r.localRotation || r.reparented;
    if (!placed && t.localScale() == r.localScale) continue;
    b2Body* b = r.body;
    if (!b->IsEnabled()) {
      // Taken over when the body is enabled again; until then it stays queued.
      r.queued = true;
      impl_->moved.push_back(&r);
      continue;
    }
    if (placed) {
      const Vec3 wp = t.position();
      b->SetTransform({wp.x, wp.y}, t.rotation() * kDegToRad);
      if (b->GetType() != b2_staticBody) b->SetAwake(true);
      r.localPosition = lp;
      r.localRotation = lr;
      r.reparented = false;
    }
    if (t.localScale() != r.localScale) {
      r.localScale = t.localScale();
      rebuildCollidersOf(r);  // a static collider's body is registered anew
    }
  }
  checking.clear();
  // movePosition / moveRotation: the velocity that arrives in one step.
  static_assert(Rigidbody2D::kMaxStepTranslation == b2_maxTranslation);
  const float inv = dt > 0 ? 1.0f / dt : 0.0f;
  for (auto& ref : impl_->movers) {
    Rigidbody2D* rb = ref.get();
    if (!rb || !rb->body_ || !rb->moving_) continue;
    b2Body* b = rb->body_;
    rb->velocityBeforeMove_ = toVec(b->GetLinearVelocity());
    rb->spinBeforeMove_ = b->GetAngularVelocity();
    b2Vec2 v = b->GetLinearVelocity();
    float w = b->GetAngularVelocity();
    // Box2D moves a body at most b2_maxTranslation (2 world units) and turns it at most
    // b2_maxRotation per step, scaling a faster velocity down. A longer move is cut to that
    // here: otherwise the cut would be taken for a push back by a contact, and the body would
    // leave the step flung the other way at full speed.
    if (rb->movePositionSet_) {
      v = inv * (toB2(rb->moveTarget_) - b->GetPosition());
      const float maxSpeed = b2_maxTranslation * inv;
      if (const float speed = v.Length(); speed > maxSpeed) v *= maxSpeed / speed;
    }
    if (rb->moveRotationSet_) {
      const float maxSpin = b2_maxRotation * inv;
      w = std::clamp(inv * (rb->moveAngle_ - b->GetAngle()), -maxSpin, maxSpin);
    }
    b->SetLinearVelocity(v);
    b->SetAngularVelocity(w);
    b->SetAwake(true);
    rb->moveVelocity_ = toVec(v);
    rb->moveSpin_ = w;
  }
}

namespace {
// The share of a contact's push on a moved body that is the contact's own response (0..1): the
// first `moveSpeed` of it only stops the move, and taken as the body's own it would leave the
// body flung back at the move's speed. A bounce or a harder push keeps what lies beyond.
float ownShareOfPush(float push, float moveSpeed) { return push > moveSpeed ? 1 - moveSpeed / push : 0; }
}  // namespace

void Physics2D::syncAfterStep(float dt) {
  // Moves end: the body keeps its own velocity, gravity's share of the step, and what the
  // step's contacts did beyond stopping the move.
  for (auto& ref : impl_->movers) {
    Rigidbody2D* rb = ref.get();
    if (!rb || !rb->moving_) continue;
    rb->moving_ = false;
    if (!rb->body_) continue;
    b2Body* b = rb->body_;
    float kept = 1;
    if (rb->movePositionSet_) {
      const b2Vec2 move = toB2(rb->moveVelocity_);
      // Gravity moves only dynamic bodies.
      const b2Vec2 fall = b->GetType() == b2_dynamicBody ? dt * b->GetGravityScale() * impl_->world.GetGravity()
                                                         : b2Vec2_zero;
      const b2Vec2 push = b->GetLinearVelocity() - move - fall;
      kept = ownShareOfPush(push.Length(), move.Length());
      b->SetLinearVelocity(toB2(rb->velocityBeforeMove_) + fall + kept * push);
    }
    // A push that is dropped takes the turn it gave with it.
    const float spinPush = b->GetAngularVelocity() - (rb->moveRotationSet_ ? rb->moveSpin_ : rb->spinBeforeMove_);
    if (rb->moveRotationSet_) kept *= ownShareOfPush(std::fabs(spinPush), std::fabs(rb->moveSpin_));
    b->SetAngularVelocity(rb->spinBeforeMove_ + kept * spinPush);
    rb->movePositionSet_ = rb->moveRotationSet_ = false;
  }
  impl_->movers.clear();

  // Poses back to the transforms, only for bodies that moved (awake now or in the last step).
  for (detail::BodyRecord* rp : impl_->bodies) {
    detail::BodyRecord& r = *rp;
    b2Body* b = r.body;
    const bool awake = b->IsAwake() && b->IsEnabled() && b->GetType() != b2_staticBody;
    if (!awake && !r.wasAwake) continue;
    r.wasAwake = awake;
    if (r.rigidbody) r.transform->gameObject().setBodySleeping(!awake);
    Transform& t = *r.transform;
    // Physics' own write is no teleport: the record counts as queued while it writes, so that
    // its transform does not queue it.
    const bool queued = r.queued;
    r.queued = true;
    const b2Vec2 p = b->GetPosition();
    const float deg = b->GetAngle() * kRadToDeg;
    if (Transform* parent = t.parent()) {
      t.setPosition({p.x, p.y, t.position().z});
      t.setLocalRotation(deg - parent->rotation());
    } else {
      const Vec3 lp = t.localPosition();
      t.setLocalPosition({p.x, p.y, lp.z});
      t.setLocalRotation(deg);
    }
    r.localPosition = t.localPosition();
    r.localRotation = t.localRotation();
    r.queued = queued;
  }

  // Breakable welds.
  if (!impl_->breakable.empty() && dt > 0) {
    const float inv = 1.0f / dt;
    std::vector<FixedJoint2D*> broken;
    for (FixedJoint2D* j : impl_->breakable)
      if (j->joint_ && j->joint_->GetReactionForce(inv).Length() > j->def_.breakForce) broken.push_back(j);
    for (FixedJoint2D* j : broken) {
      j->release();
      world_.destroy(*j);
    }
  }
}

void Physics2D::fixedStep(float dt) {
  syncBeforeStep(dt);
  if (dt > 0) impl_->world.Step(dt, def_.velocityIterations, def_.positionIterations);
  syncAfterStep(dt);
  deliverContacts();
}

// --- contact delivery ------------------------------------------------------------------------

namespace {

/// Calls fn for every live, awoken component of the object, stopping if the object goes.
template <class Fn>
void forComponents(const Ref<GameObject>& object, Fn&& fn) {
  for (size_t i = 0;; ++i) {
    GameObject* o = object.get();
    if (!o || i >= o->components().size()) return;
    Component* c = o->components()[i].get();
    if (c->alive() && c->hasAwoken()) fn(*c);
  }
}

/// The receivers of one side: the collider's object, and its rigidbody's object if different.
template <class Fn>
void forReceivers(Collider2D& self, Fn&& fn) {
  Ref<GameObject> own(&self.gameObject());
  Ref<GameObject> bodyObject;
  if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
    bodyObject = &rb->gameObject();
  forComponents(own, fn);
  if (bodyObject) forComponents(bodyObject, fn);
}

void deliverSide(const ContactEvent& e, const Ref<Collider2D>& selfRef, const Ref<Collider2D>& otherRef, bool selfIsA) {
  Collider2D* self = selfRef.get();
  Collider2D* other = otherRef.get();
  if (!self || !other) return;
  if (e.trigger) {
    forReceivers(*self, [&](Component& c) {
      if (Collider2D* o = otherRef.get()) e.begin ? c.onTriggerEnter2D(*o) : c.onTriggerExit2D(*o);
    });
    return;
  }
  Collision2D col;
  col.collider = other;
  col.otherCollider = self;
  col.rigidbody = other->attachedRigidbody();
  col.otherRigidbody = self->attachedRigidbody();
  col.gameObject = &other->gameObject();
  const float sign = selfIsA ? -1.0f : 1.0f;  // Box2D's normal points from A to B
  col.relativeVelocity = toVec(e.relativeVelocity) * -sign;
  col.contactCount = e.pointCount;
  for (int i = 0; i < e.pointCount; ++i)
    col.points[size_t(i)] = {toVec(e.points[i]), toVec(e.normal) * sign, e.separations[i]};
  forReceivers(*self, [&](Component& c) {
    if (!otherRef.get() || !selfRef.get()) return;
    e.begin ? c.onCollisionEnter2D(col) : c.onCollisionExit2D(col);
  });
}

}  // namespace

void Physics2D::deliverContacts() {
  if (impl_->events.empty()) return;
  std::swap(impl_->events, impl_->delivering);
  // Callbacks may destroy bodies; the ends of contact that causes land in `events` and go out
  // after the next step.
  for (const ContactEvent& e : impl_->delivering) {
    deliverSide(e, e.a, e.b, true);
    deliverSide(e, e.b, e.a, false);
  }
  impl_->delivering.clear();
}

}  // namespace engine
