#include "play/follow_camera.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace game {

void FollowCamera::update() {
  const engine::Camera* camera = engine::Camera::main(world());
  if (!camera) return;
  engine::Transform& t = transform();
  const engine::Vec3 here = t.position();
  const engine::Vec3 level{here.x, camera->transform().position().y, here.z};
  // The factor is the game time since start-up: a gentle catch-up in the first second only.
  t.setPosition(engine::lerp(here, level, engine::clamp01(float(world().clock().time))));
  const float k = camera->orthographicSize / REFERENCE_SIZE;
  t.setLocalScale({k, k, k});
}

}  // namespace game
