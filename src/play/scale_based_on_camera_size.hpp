// Keeps an object at a fixed place on the screen and at a fixed size on the screen while the main
// camera zooms: whenever the half-height changes, the object is rescaled in proportion and put
// back at the viewport point it had before its first frame. Camera moves alone do not move it.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace game {

class ScaleBasedOnCameraSize : public engine::Component {
 public:
  void start() override;
  void update() override;

 private:
  bool recorded_ = false;
  float startSize_ = 0;    ///< the camera's half-height before the first frame
  float currentSize_ = 0;  ///< the half-height last applied
  engine::Vec3 startScale_ = engine::Vec3::one();
  engine::Vec3 viewportPosition_;  ///< 0..1 across the view; z the distance in front
};

}  // namespace game
