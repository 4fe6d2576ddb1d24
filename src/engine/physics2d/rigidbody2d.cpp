/*
 * Ties a game object to one Box2D body, from its creation through property changes, moves and
 * forces to its destruction. Property setters store the value in def_ first and then change the
 * body if there is one, so values set earlier are there when ensureBody builds it. Degrees are
 * converted to Box2D's radians on the way in and back on the way out. Code that may wake the body
 * also calls woke(), which keeps the game object's sleeping flag in line with Box2D.
 */
#include "engine/physics2d/rigidbody2d.hpp"

#include <algorithm>

#include "engine/physics2d/physics2d_internal.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

namespace {
b2BodyType toB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  // Reached only by a value outside the enumerators.
  return b2_dynamicBody;
}
}  // namespace

// --- lifecycle -------------------------------------------------------------------------------

void Rigidbody2D::awake() { ensureBody(); }
void Rigidbody2D::onEnable() {
  ensureBody();
  applyEnabled();
}
void Rigidbody2D::onDisable() { applyEnabled(); }
void Rigidbody2D::onDestroy() { destroyBody(); }

// Returns true only when a body exists afterwards; repeated calls are cheap, so the move and force
// methods call it first. It fails for an object that is no longer alive or a world with no
// Physics2D.
bool Rigidbody2D::ensureBody() {
  if (body_) return true;
  if (!alive()) return false;
  Physics2D* physics = findPhysics2D(*this);
  if (!physics) return false;
  const Transform& t = transform();
  const Vec3 wp = t.position();
  b2BodyDef bd;
  bd.type = toB2(def_.type);
  bd.position = {wp.x, wp.y};
  bd.angle = t.rotation() * kDegToRad;
  bd.linearVelocity = engine::toB2(def_.velocity);
  bd.angularVelocity = def_.angularVelocity * kDegToRad;
  bd.linearDamping = def_.drag;
  bd.angularDamping = def_.angularDrag;
  bd.fixedRotation = def_.freezeRotation;
  bd.bullet = def_.continuous;
  bd.gravityScale = def_.gravityScale;
  // A body may be created before its object is active; it then starts disabled and applyEnabled
  // switches it on from onEnable.
  bd.enabled = def_.simulated && enabled() && gameObject().activeInHierarchy();
  bd.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = physics->b2world().CreateBody(&bd);
  record_.track(body_, transform(), this, true);
  physics->registerBody(record_);
  applyMass();
  adoptColliders();
  return true;
}

// Skips colliders without a fixture, those already on this body, and those whose
// getComponentInParent finds another rigidbody, so nested rigidbodies keep their own.
void Rigidbody2D::adoptColliders() {
  // Colliders that were static (or on a parent's body) before this body existed move onto it.
  for (Collider2D* c : gameObject().getComponentsInChildren<Collider2D>())
    if (c->fixture_ && c->rigidbody_ != this && c->gameObject().getComponentInParent<Rigidbody2D>() == this) {
      c->detach();
      c->attach();
    }
}

void Rigidbody2D::destroyBody() {
  if (!body_) return;
  Physics2D* physics = world().findService<Physics2D>();
  moving_ = false;
  b2Body* b = body_;
  // Both pointers are cleared before DestroyBody, because Box2D calls the destruction listener
  // from inside it and that code must not find a body that is going away.
  body_ = nullptr;
  record_.body = nullptr;
  woke();  // no body: nothing sleeps
  // The b2World lives inside the service, so without the service there is no world to remove the
  // body from.
  if (!physics) return;
  physics->unregisterBody(record_);
  // Box2D says goodbye to each fixture and joint; colliders that stay become static.
  physics->b2world().DestroyBody(b);
  colliders_.clear();
}

void Rigidbody2D::applyEnabled() {
  if (!body_) return;
  const bool on = def_.simulated && isActiveAndEnabled();
  // Without a real change the pose is left alone, so repeated calls do not overwrite what the
  // simulation has computed.
  if (body_->IsEnabled() == on) return;
  body_->SetEnabled(on);
  if (on) {
    woke();
    // Physics takes over the pose the object has now.
    const Transform& t = transform();
    const Vec3 wp = t.position();
    body_->SetTransform({wp.x, wp.y}, t.rotation() * kDegToRad);
    record_.localPosition = t.localPosition();
    record_.localRotation = t.localRotation();
    record_.reparented = false;
    record_.wasAwake = true;
  }
}

// Only dynamic bodies carry mass. ResetMassData first derives mass, centre and inertia from the
// fixtures; with auto mass that result stands, otherwise it is rescaled to def_.mass.
void Rigidbody2D::applyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  body_->ResetMassData();
  if (def_.useAutoMass) return;
  b2MassData md;
  body_->GetMassData(&md);
  // The floor keeps the mass positive, since SetMassData turns zero or less into 1.
  const float m = std::max(def_.mass, 1e-4f);
  const float cc = b2Dot(md.center, md.center);
  // Box2D gives inertia about the body origin, so the centre offset is taken out, the rest scaled
  // by the mass ratio, and the offset added back for the new mass. With mass 2, I 5, cc 1 and m 4:
  // (5 - 2) * 2 + 4 = 10. The test avoids dividing by zero when the fixtures give no mass.
  if (md.mass > 0 && md.I > 0) md.I = (md.I - md.mass * cc) * (m / md.mass) + m * cc;
  md.mass = m;
  body_->SetMassData(&md);
}

// --- properties ------------------------------------------------------------------------------

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  def_.type = type;
  if (!body_ || body_->GetType() == toB2(type)) return;
  body_->SetType(toB2(type));
  woke();
  // SetType recomputes mass from the fixtures, so a mass set by hand has to be applied again.
  applyMass();
}

void Rigidbody2D::setIsKinematic(bool kinematic) {
  setBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

// Box2D reports 0 for static and kinematic bodies, so those return the configured mass instead.
float Rigidbody2D::mass() const { return body_ && body_->GetType() == b2_dynamicBody ? body_->GetMass() : def_.mass; }
void Rigidbody2D::setMass(float mass) {
  def_.mass = mass;
  applyMass();
}
void Rigidbody2D::setUseAutoMass(bool automatic) {
  def_.useAutoMass = automatic;
  applyMass();
}
void Rigidbody2D::setGravityScale(float scale) {
  def_.gravityScale = scale;
  // Only a change wakes the body: a landed brick restores its gravity at every contact, and
  // waking it each time would keep a resting tower from ever going to sleep.
  if (body_ && body_->GetGravityScale() != scale) {
    body_->SetGravityScale(scale);
    body_->SetAwake(true);
    woke();
  }
}
void Rigidbody2D::setDrag(float drag) {
  def_.drag = drag;
  if (body_) body_->SetLinearDamping(drag);
}
void Rigidbody2D::setAngularDrag(float drag) {
  def_.angularDrag = drag;
  if (body_) body_->SetAngularDamping(drag);
}
void Rigidbody2D::setFreezeRotation(bool freeze) {
  def_.freezeRotation = freeze;
  if (!body_) return;
  body_->SetFixedRotation(freeze);
  // SetFixedRotation also resets the mass data, which would lose a mass set by hand.
  applyMass();
}
void Rigidbody2D::setSimulated(bool simulated) {
  def_.simulated = simulated;
  applyEnabled();
}
void Rigidbody2D::setContinuous(bool continuous) {
  def_.continuous = continuous;
  if (body_) body_->SetBullet(continuous);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? toVec(body_->GetLinearVelocity()) : def_.velocity; }
void Rigidbody2D::setVelocity(Vec2 velocity) {
  def_.velocity = velocity;
  if (body_) body_->SetLinearVelocity(engine::toB2(velocity));
  // Box2D wakes a body only for a non-zero velocity, so setting zero on a sleeping body leaves
  // both it and the flag asleep.
  if (body_ && body_->IsAwake()) woke();
}
float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : def_.angularVelocity;
}
void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  def_.angularVelocity = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
  if (body_ && body_->IsAwake()) woke();
}

// --- pose ------------------------------------------------------------------------------------

Vec2 Rigidbody2D::position() const { return body_ ? toVec(body_->GetPosition()) : transform().position().xy(); }
float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation(); }
Vec2 Rigidbody2D::worldCenterOfMass() const { return body_ ? toVec(body_->GetWorldCenter()) : position(); }

// Teleports at once, keeping z. Transform, record and body are all updated together so that they
// agree on the pose.
void Rigidbody2D::setPosition(Vec2 position) {
  Transform& t = transform();
  t.setPosition({position.x, position.y, t.position().z});
  record_.localPosition = t.localPosition();
  if (!body_) return;
  body_->SetTransform(engine::toB2(position), body_->GetAngle());
  body_->SetAwake(true);
  woke();
}

void Rigidbody2D::setRotation(float degrees) {
  Transform& t = transform();
  t.setRotation(degrees);
  record_.localRotation = t.localRotation();
  if (!body_) return;
  body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
  body_->SetAwake(true);
  woke();
}

void Rigidbody2D::movePosition(Vec2 position) {
  if (!ensureBody()) return;
  moveTarget_ = position;
  movePositionSet_ = true;
  woke();
  // moving_ is shared with moveRotation, so calling both queues the body once.
  if (!moving_) {
    moving_ = true;
    findPhysics2D(*this)->queueMove(*this);
  }
}

void Rigidbody2D::moveRotation(float degrees) {
  if (!ensureBody()) return;
  // The nearest equivalent angle to the current one, so that the turn takes the short way.
  const float current = body_->GetAngle();
  float target = degrees * kDegToRad;
  // Box2D angles do not wrap. From 350 to 10 degrees the difference of -340 becomes 20, giving a
  // target of 370 rather than a turn back through 340.
  target = current + std::remainder(target - current, 2 * kPi);
  moveAngle_ = target;
  moveRotationSet_ = true;
  woke();
  if (!moving_) {
    moving_ = true;
    findPhysics2D(*this)->queueMove(*this);
  }
}

// --- forces ----------------------------------------------------------------------------------

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
  if (!ensureBody()) return;
  // A force acts over the next step, while an impulse changes the velocity immediately; the last
  // argument wakes the body.
  if (mode == ForceMode2D::Force) body_->ApplyForceToCenter(engine::toB2(force), true);
  else
    body_->ApplyLinearImpulseToCenter(engine::toB2(force), true);
  woke();
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!ensureBody()) return;
  if (mode == ForceMode2D::Force) body_->ApplyForce(engine::toB2(force), engine::toB2(worldPoint), true);
  else
    body_->ApplyLinearImpulse(engine::toB2(force), engine::toB2(worldPoint), true);
  woke();
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
  if (!ensureBody()) return;
  if (mode == ForceMode2D::Force) body_->ApplyTorque(torque, true);
  else
    body_->ApplyAngularImpulse(torque, true);
  woke();
}

bool Rigidbody2D::isAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::wakeUp() {
  if (body_) body_->SetAwake(true);
  woke();
}
// Box2D also zeroes velocity and pending forces here, so a later wakeUp does not resume the old
// motion.
void Rigidbody2D::sleep() {
  if (!body_) return;
  body_->SetAwake(false);
  gameObject().setBodySleeping(true);
}

void Rigidbody2D::woke() { gameObject().setBodySleeping(false); }

}  // namespace engine
