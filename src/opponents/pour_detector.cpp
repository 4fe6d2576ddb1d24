/*
 * Compares the bucket's tilt with a threshold every frame and acts only when the result changes,
 * so the particles are started once for each tipping.
 */
#include "opponents/pour_detector.hpp"

namespace game {

float PourDetector::pourValue() const {
  const engine::GameObject* b = bucket.get();
  // The y of the up direction is the cosine of the tilt: at 60° it is 0.5, which reads 28.6 and
  // pours at the default threshold.
  return (b ? b->transform().up().y : 1.0f) * kRadToDeg;
}

void PourDetector::update() {
  const bool pouring = pourValue() < float(pourThreshold);
  if (pouring == insPouring) return;
  insPouring = pouring;
  if (!pouring) return;
  engine::ParticleSystem* particles = mudParticles.get();
  if (!particles) return;
  particles->gameObject().setActive(true);
  // The container is moved before play(), so the mud starts out at the bucket's current position.
  if (engine::GameObject* container = mudParticlesContainer.get())
    if (const engine::GameObject* from = origin.get()) container->transform().setPosition(from->transform().position());
  particles->play();
}

void PourDetector::onDisable() {
  if (engine::ParticleSystem* particles = mudParticles.get()) {
    particles->gameObject().setActive(false);
    particles->stop();
  }
}

}  // namespace game
