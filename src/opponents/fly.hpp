// A little fly buzzing about the place it started from: a new spot within ±movingDistance
// whenever it has come close to the last one (within 1 world unit, or 100 pixels for a fly on
// the interface), facing the way it flies (its picture faces left). Before its first frame it may not make it at all:
// it is gone with the chance `percentageWillDie`.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace game {

class Fly : public engine::Component {
 public:
  static constexpr float kCloseEnough = 1;      ///< world units
  static constexpr float kCloseEnoughUI = 100;  ///< pixels

  float percentageWillDie = 0.5f;  ///< 0..1
  float movingDistanceMinX = -2;   ///< world units (pixels for a fly on the interface)
  float movingDistanceMaxX = 2;
  float movingDistanceMinY = -1;
  float movingDistanceMaxY = 1;
  float speed = 3;  ///< units per second
  bool isUI = false;

  engine::Vec3 newPosition;
  float newDistance = 0;
  float duration = 0;
  engine::Vec3 startPosition;
  bool isDead = false;

  void start() override;
  void update() override;
  void onDisable() override;

 private:
  void ChooseTarget();
  float distanceToTarget() const;
  engine::TweenHandle move_;
};

}  // namespace game
