// Keeps an object level with the main camera and scales it with the camera's zoom: every frame
// it moves towards the camera's y (easing in over the first second after start-up, then
// exactly) and takes the scale k = half-height ÷ 13 on every axis.
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class FollowCamera : public engine::Component {
 public:
  /// The camera's half-height at which the object has scale 1 (world units).
  static constexpr float REFERENCE_SIZE = 13;

  void update() override;
};

}  // namespace game
