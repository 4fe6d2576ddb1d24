/*
 * A routine started with the component wakes once a second, spawns when the drawn time has passed
 * and then draws the next time. Spawned objects become children of this one.
 */
#include "screens/sky_animation_controller.hpp"

#include "data/random_utils.hpp"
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
  const int index = RandomUtils::IndexOtherThan(world().random(), int(spawnObjects.size()), lastIndex);
  // Remembered for the next draw; a draw of −1 leaves the last real index in place.
  if (index >= 0) lastIndex = index;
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
  // With the camera at y 0, half-height 13 and a draw of 2 the object starts at local y 15.
  o->transform().setLocalPosition({0, cameraY + halfHeight + above, 0});
  return o;
}

engine::Routine SkyAnimationController::checkLoop() {
  for (;;) {
    co_await engine::WaitSeconds{1};
    // Checked once a second, so a spawn may come about a second after its drawn time.
    if (world().clock().time < nextSpawnTime) continue;
    Spawn();
    nextSpawnTime = world().clock().time + world().random().range(kMinWait, kMaxWait);
  }
}

}  // namespace game
