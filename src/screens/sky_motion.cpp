/*
 * Step does the whole movement: update feeds it the frame time, and it drifts the object, then
 * wraps it once it has reached endX.
 */
#include "screens/sky_motion.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"

namespace game {

void SkyMotion::computeSizes(const engine::Camera* camera) {
  // Without a camera the view counts as 26 high and 26 × 0.5625 = 14.625 wide, so endX is −14.625.
  height = camera ? 2 * camera->orthographicSize : 26;
  width = height * (camera ? camera->aspect() : 0.5625f);
  endX = -width;
}

void SkyMotion::start() {
  startX = currentX = transform().position().x;
  speed = world().random().range(minSpeed, maxSpeed);
  computeSizes(engine::Camera::main(world()));
}

void SkyMotion::update() { Step(world().clock().deltaTime); }

void SkyMotion::Step(float seconds) {
  engine::Transform& t = transform();
  const engine::Vec3 p = t.position();
  currentX -= seconds * speed;
  t.setPosition({currentX, p.y, p.z});
  if (currentX > endX) return;
  const engine::Camera* camera = engine::Camera::main(world());
  if (camera && height != 2 * camera->orthographicSize) {
    computeSizes(camera);
    return;
  }
  const float cameraY = camera ? camera->transform().position().y : 0;
  // With startX 3 and width 14 the object comes back at x 24.
  currentX = startX + 1.5f * width;
  t.setPosition({currentX, cameraY + world().random().range(0.0f, 1.5f * height), p.z});
  speed = world().random().range(minSpeed, maxSpeed);
}

}  // namespace game
