// Spawns a random sky object every 15 to 30 seconds of game time, just above the camera's view
// (1 to 4 units above its top edge), never the same template twice in a row. With a single
// template it spawns that one each time; with none it spawns nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Camera;
}

namespace game {

class SkyAnimationController : public engine::Component {
 public:
  static constexpr float kMinWait = 15;  ///< seconds between spawns
  static constexpr float kMaxWait = 30;

  std::vector<std::string> spawnObjects;  ///< object template paths
  engine::Ref<engine::Camera> camera;     ///< the object tagged "MainCamera"
  double nextSpawnTime = 0;
  int lastIndex = -1;

  void start() override;
  /// Draws the next template's index; -1 when there is none.
  int NextIndex();
  /// Spawns one object now; null when there is nothing to spawn.
  engine::GameObject* Spawn();

 private:
  engine::Routine checkLoop();
};

}  // namespace game
