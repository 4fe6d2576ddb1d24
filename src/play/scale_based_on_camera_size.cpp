/*
 * Holds an object's apparent size and screen place while the camera zooms. start() records the
 * reference values, and update() computes from those originals rather than from its last result,
 * so rounding errors do not build up.
 */
#include "play/scale_based_on_camera_size.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace game {

void ScaleBasedOnCameraSize::start() {
  const engine::Camera* camera = engine::Camera::main(world());
  if (!camera) return;
  startSize_ = currentSize_ = camera->orthographicSize;
  startScale_ = transform().localScale();
  viewportPosition_ = camera->worldToViewportPoint(transform().position());
  recorded_ = true;
}

void ScaleBasedOnCameraSize::update() {
  const engine::Camera* camera = engine::Camera::main(world());
  // If start() found no camera, recorded_ stays false and the object is left alone.
  if (!recorded_ || !camera || startSize_ <= 0) return;
  const float size = camera->orthographicSize;
  if (size == currentSize_) return;
  // A half-height going from 5 to 10 doubles the starting scale.
  transform().setLocalScale(startScale_ * (size / startSize_));
  currentSize_ = size;
  transform().setPosition(camera->viewportToWorldPoint(viewportPosition_));
}

}  // namespace game
