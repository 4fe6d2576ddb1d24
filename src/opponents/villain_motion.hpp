// The villain's hover: while switched on (enabled) it drifts about its hover centre, to a new
// target within ±movingDistance of it whenever it has come within 1 unit of the last one.
// It moves to each target in a straight line on tween engine B, at `speed` (`duration` is the
// target's distance when chosen ÷ speed).
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace game {

class VillainMotion : public engine::Component {
 public:
  static constexpr float kCloseEnough = 1;  ///< world units to the target before a new one

  float movingDistanceMinX = -0.5f;  ///< world units about the hover centre
  float movingDistanceMaxX = 0.5f;
  float movingDistanceMinY = -1.5f;
  float movingDistanceMaxY = 1.5f;
  float speed = 3;  ///< world units per second

  engine::Vec3 startPosition;  ///< the hover centre, local
  engine::Vec3 newPosition;    ///< the current target, local
  float newDistance = 0;       ///< world units to the target when it was chosen
  float duration = 0;          ///< seconds

  /// Chooses a new target about the hover centre.
  void PositionChange();

  void onEnable() override;
  void update() override;
  void onDisable() override;

 private:
  float distanceToTarget() const;
  engine::TweenHandle move_;
};

}  // namespace game
