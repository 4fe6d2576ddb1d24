// A cloud that drifts 40 units to the right, linear, over 60 to 79 whole seconds, and then
// reappears somewhere in its start area and drifts again. The start area is a box in world
// units (scene data; it only marks where clouds come back, so it takes no part in physics).
// Engine A, so the global stop of engine B leaves the clouds drifting. The first pass is like
// every other: from the start area, 40 units.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace game {

class CloudMover : public engine::Component {
 public:
  static constexpr float kDistance = 40;  ///< world units per pass

  struct Area {
    engine::Vec2 center{};
    engine::Vec2 halfSize{};
  };
  Area start{};

  void onEnable() override;
  /// Places the cloud in its start area and starts one pass.
  void Pass();

 private:
  void move(float to, float seconds);
};

}  // namespace game
