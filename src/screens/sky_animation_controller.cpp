#include "screens/sky_animation_controller.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void SkyAnimationController::start() {
  camera = engine::Camera::main(world());  // the camera tagged "MainCamera"
  nextSpawnTime = world().clock().time + world().random().range(kMinWait, kMaxWait);
  startRoutine(checkLoop());
}

int SkyAnimationController::NextIndex() {
  const int count = int(spawnObjects.size());
  if (count == 0) return -1;
  int index = 0;
  if (count > 1) {
    do {
      index = world().random().rangeInclusive(0, count - 1);
    } while (index == lastIndex);
  }
  lastIndex = index;
  return index;
}

engine::GameObject* SkyAnimationController::Spawn() {
  const int index = NextIndex();
  if (index < 0) return nullptr;
  engine::GameObject* o = world().templates().create(spawnObjects[size_t(index)], &gameObject());
  if (!o) return nullptr;
  const float cameraY = camera ? camera->transform().position().y : 0;
  const float halfHeight = camera ? camera->orthographicSize : 13;
  const float above = float(world().random().rangeInclusive(1, 4));
  o->transform().setLocalPosition({0, cameraY + halfHeight + above, 0});
  return o;
}

engine::Routine SkyAnimationController::checkLoop() {
  for (;;) {
    co_await engine::WaitSeconds{1};
    if (world().clock().time < nextSpawnTime) continue;
    Spawn();
    nextSpawnTime = world().clock().time + world().random().range(kMinWait, kMaxWait);
  }
}

}  // namespace game
