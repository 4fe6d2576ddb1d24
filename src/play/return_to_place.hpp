// Puts its object back at the local position it had when it woke, whenever it becomes active:
// the score slides off the screen at game over and must stand in place for the next run.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace game {

class ReturnToPlace : public engine::Component {
 public:
  void awake() override;
  void onEnable() override;

 private:
  engine::Vec3 home_;
};

}  // namespace game
