/*
 * Joins the ball to what it touches, then watches its height each frame. Well under the view it
 * loses its physics and this component; far below everything the whole object is destroyed.
 */
#include "opponents/sticky_ball.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
constexpr float kBelowView = 3;     // world units under the view's bottom edge
constexpr float kBallLostY = -200;  // world units: far below everything
}  // namespace

void StickyBall::start() {
  if (!cam) cam = engine::Camera::main(world());
}

void StickyBall::onCollisionEnter2D(const engine::Collision2D& collision) {
  // The trail doubles as the first-hit mark: once it is reset, later contacts skip the sound but
  // still add a joint.
  if (auto* t = trail.get()) {
    world().destroy(*t);
    trail.reset();
    if (auto* s = splashSound.get()) s->play();
  }
  transform().setLocalScale({1, 1, 1});
  if (gameObject().getComponent<engine::Rigidbody2D>())
    gameObject().addComponent<engine::FixedJoint2D>(collision.rigidbody);
}

void StickyBall::update() {
  const float y = transform().position().y;
  // Tested before the camera, so a lost ball is removed even when there is none.
  if (y < kBallLostY) {
    world().destroy(gameObject());
    return;
  }
  engine::Camera* c = cam.get();
  if (!c) return;
  const float bottom = c->transform().position().y - c->orthographicSize;
  // With the camera at y 10 and an orthographic size of 5, the bottom edge is 5 and the ball is
  // stilled below y 2.
  if (y >= bottom - kBelowView) return;
  if (auto* body = gameObject().getComponent<engine::Rigidbody2D>()) {
    body->setIsKinematic(true);
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
  }
  if (auto* circle = gameObject().getComponent<engine::CircleCollider2D>()) circle->setEnabled(false);
  // Destroys the component, not the object: the ball stays as scenery and its height is no longer
  // watched.
  world().destroy(*this);
}

}  // namespace game
