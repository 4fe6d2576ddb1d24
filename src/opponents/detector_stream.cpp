/*
 * Keeps a two-point vertical line between the object and the spot found below it, and stretches a
 * sprite along it. Begin runs two per-frame loops, one that measures and redraws and one that
 * toggles the splash by comparing the points the first loop wrote. End stops both loops and leaves
 * the last drawn line standing until the object is removed.
 */
#include "opponents/detector_stream.hpp"

#include "engine/animation/particle_system.hpp"
#include "engine/core/log.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/scene/world.hpp"

namespace game {

void DetectorStream::start() {
  const engine::Vec3 here = transform().position();
  // Two equal points give length 0, so drawLine keeps the sprite hidden until the first
  // measurement.
  linePoints = {here, here};
  drawLine();
}

void DetectorStream::Begin() {
  // Stopping the old loops first means a repeated Begin replaces them instead of running two
  // pairs.
  stopRoutine(pourRoutine_);
  stopRoutine(splashRoutine_);
  pourRoutine_ = startRoutine(pour());
  splashRoutine_ = startRoutine(showSplash());
}

void DetectorStream::End() {
  stopRoutine(pourRoutine_);
  stopRoutine(splashRoutine_);
  engine::log::info("End Stream");
  // No handle is kept for this routine, so a Begin after End does not call off the removal.
  startRoutine(removeLater());
}

engine::Vec3 DetectorStream::FindEndPoint() const {
  const engine::Vec3 from = transform().position();
  if (auto* physics = world().findService<engine::Physics3D>())
    if (auto hit = physics->raycast(from, {0, -1, 0}, kMaxLength)) return hit->point;
  return from - engine::Vec3{0, kMaxLength, 0};
}

engine::GameObject* DetectorStream::splash() const {
  for (engine::Transform* child : transform().children())
    if (auto* particles = child->gameObject().getComponentInChildren<engine::ParticleSystem>(true))
      return &particles->gameObject();
  return nullptr;
}

engine::Routine DetectorStream::pour() {
  for (;;) {
    targetposition = FindEndPoint();
    linePoints[0] = transform().position();
    linePoints[1] = targetposition;
    drawLine();
    co_await engine::NextFrame{};
  }
}

engine::Routine DetectorStream::showSplash() {
  for (;;) {
    // The splash shows only while the drawn end matches the measured one; the tolerance is on the
    // squared distance, about 0.00001 units.
    if (engine::GameObject* s = splash()) s->setActive((linePoints[1] - targetposition).lengthSquared() < 1e-10f);
    co_await engine::NextFrame{};
  }
}

engine::Routine DetectorStream::removeLater() {
  co_await engine::WaitSeconds{kEndDelay};
  world().destroy(gameObject());
}

void DetectorStream::drawLine() {
  engine::SpriteRenderer* line = lineSprite.get();
  if (!line) return;
  const engine::Vec3 a = linePoints[0], b = linePoints[1];
  const float length = engine::distance(a.xy(), b.xy());
  line->gameObject().setActive(length > 0);
  // The sprite is centred between the points and never turned, which suits a vertical line: from y
  // 5 to y 3 it sits at y 4 with length 2.
  line->transform().setPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, a.z});
  line->size = engine::Vec2{lineWidth, length};
}

}  // namespace game
