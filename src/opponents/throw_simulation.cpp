/*
 * Turns a pointer press into a thrown ball. The update only decides whether the press counts;
 * Throw works out the velocity, turns the thrower, creates the ball from its template and launches
 * it.
 */
#include "opponents/throw_simulation.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/scene/world.hpp"

namespace game {

engine::Vec3 ThrowSimulation::LaunchVelocity(engine::Vec3 from, engine::Vec3 to, float gravityY, float seconds) {
  const engine::Vec3 d = to - from;
  // Half of gravity times the time makes up for the fall on the way. For a target 3 across and 2
  // up, with gravity -9.81 and one second, this gives x 3 and y 2 + 4.905 = 6.905. `seconds` must
  // not be zero.
  return {d.x / seconds, d.y / seconds + 0.5f * std::fabs(gravityY) * seconds, d.z / seconds};
}

void ThrowSimulation::update() {
  auto* input = world().findService<engine::Input>();
  auto* physics = world().findService<engine::Physics3D>();
  engine::Camera* camera = cam.get();
  if (!input || !physics || !camera || !input->pointerDown()) return;
  const engine::Vec2 p = input->pointerPosition();
  // The camera looks along +z: the ray starts on its plane under the pointer and goes ahead.
  const engine::Vec3 origin = camera->screenToWorldPoint({p.x, p.y, 0});
  if (!physics->raycast(origin, {0, 0, 1}, kRayLength, layer)) return;
  Throw();
}

engine::GameObject* ThrowSimulation::Throw() {
  const engine::GameObject* target = Target.get();
  auto* physics = world().findService<engine::Physics3D>();
  // Checked before anything changes, so a throw without a target or physics leaves the thrower's
  // rotation alone.
  if (!target || !physics) return nullptr;
  const engine::Vec3 from = transform().position();
  const engine::Vec3 v = LaunchVelocity(from, target->transform().position(), physics->gravity().y);
  // Face along the throw (the one angle a transform has is about z).
  transform().setRotation(std::atan2(v.y, v.x) * engine::kRadToDeg);
  engine::GameObject* ball = world().templates().create(ballTemplate);
  if (!ball) return nullptr;
  ball->transform().setPosition(from);
  ball->transform().setRotation(0);
  auto* body = ball->getComponent<engine::Rigidbody3D>();
  if (!body) {
    engine::log::warning("ThrowSimulation: the ball template has no Rigidbody3D");
    // The ball already exists here, so it is returned even though it has no velocity.
    return ball;
  }
  // The lift raises the arc above the computed one: 6.905 becomes 8.286, which puts the ball about
  // 1.4 units over the target's height after one second of free flight.
  body->setVelocity({v.x, v.y * kLiftFactor, v.z});
  return ball;
}

}  // namespace game
