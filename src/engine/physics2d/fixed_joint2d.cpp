/*
 * Makes the Box2D weld when the component is enabled and destroys it when the component is
 * disabled, destroyed or given another body. create() gives up if a needed body or the service is
 * missing, leaving joint_ null. The joint carries a pointer to its component, so that SayGoodbye()
 * can clear joint_ when Box2D drops the weld along with a body.
 */
#include "engine/physics2d/fixed_joint2d.hpp"

#include "engine/physics2d/physics2d_internal.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

void FixedJoint2D::onEnable() { create(); }
void FixedJoint2D::onDisable() { release(); }
void FixedJoint2D::onDestroy() { release(); }

void FixedJoint2D::setConnectedBody(Rigidbody2D* body) {
  connected_ = body;
  release();
  if (isActiveAndEnabled()) create();
}

Vec2 FixedJoint2D::reactionForce() const {
  if (!joint_) return {};
  const float dt = world().clock().fixedDeltaTime;
  // Box2D keeps an impulse: 0.2 over a step of 0.02 s is 10 newtons.
  return toVec(joint_->GetReactionForce(dt > 0 ? 1.0f / dt : 0.0f));
}

void FixedJoint2D::create() {
  if (joint_ || !alive()) return;
  Physics2D* physics = findPhysics2D(*this);
  if (!physics) return;
  Rigidbody2D* own = gameObject().getComponent<Rigidbody2D>();
  if (!own || !own->ensureBody()) return;  // a joint needs a body on its own object
  b2Body* other = nullptr;
  if (Rigidbody2D* rb = connected_.get()) {
    if (rb == own || !rb->ensureBody()) return;
    other = rb->body_;
  } else if (connected_.address() != nullptr) {
    return;  // the connected body is gone; the weld went with it
  } else {
    other = physics->groundBody();
  }
  b2WeldJointDef jd;
  jd.Initialize(own->body_, other, own->body_->GetPosition());
  jd.collideConnected = def_.enableCollision;
  // Only the angle gets a spring; zero stiffness leaves it rigid.
  if (def_.frequency > 0)
    b2AngularStiffness(jd.stiffness, jd.damping, def_.frequency, def_.dampingRatio, own->body_, other);
  jd.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint_ = physics->b2world().CreateJoint(&jd);
  if (def_.breakForce < std::numeric_limits<float>::infinity()) physics->watchJoint(*this);
}

void FixedJoint2D::release() {
  Physics2D* physics = world().findService<Physics2D>();
  if (physics) physics->unwatchJoint(*this);
  // Already null if SayGoodbye() cleared it, so a joint that went with its body is not destroyed
  // twice.
  b2Joint* j = std::exchange(joint_, nullptr);
  if (j && physics) physics->b2world().DestroyJoint(j);
}

}  // namespace engine
