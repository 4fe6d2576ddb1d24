// A pointing finger's own motion: whenever its object is shown it slides from `from` to `to`
// (local positions, canvas pixels) and starts over, like a finger dragging on the glass.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace game {

class FingerHintMotion : public engine::Component {
 public:
  engine::Vec3 from{};
  engine::Vec3 to{};
  float seconds = 1;  ///< one stroke, seconds of game time

  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
