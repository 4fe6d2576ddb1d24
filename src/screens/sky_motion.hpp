// A sky object that drifts to the left at its own speed and, once a whole view width past the
// left edge (x ≤ −width), comes back 1.5 widths right of where it started, at a new random
// height up to 1.5 view heights above the camera and with a new speed. When the camera has
// zoomed since the sizes were taken, the wrap waits one frame and uses the new sizes.
#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Camera;
}

namespace game {

class SkyMotion : public engine::Component {
 public:
  float minSpeed = 0.5f;  ///< world units per second
  float maxSpeed = 1.5f;

  float startX = 0, currentX = 0, speed = 0, endX = 0;
  float height = 0, width = 0;  ///< of the camera's view, world units

  void start() override;
  void update() override;
  /// One frame of `seconds`.
  void Step(float seconds);

 private:
  void computeSizes(const engine::Camera* camera);
};

}  // namespace game
