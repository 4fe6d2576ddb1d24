// The run in progress: level, height, lives and hero-meter counters. Never stored; a new run
// calls Reset instead of making a new one, because every screen holds this same object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct GameModel {
  int32_t brickLevel = 1;    ///< filters which brick kinds may be dispensed; +1 per milestone
  int32_t currentHight = 0;  ///< greatest tower height of this run, whole world units
  int32_t currentLives = 0;
  int32_t oldLives = 0;  ///< currentLives before the last deduction
  std::vector<std::string> allowedBricks;
  int32_t brickCount = 0;      ///< bricks that came to rest in this run
  int32_t heroMeterCount = 0;  ///< bricks toward the next hero-meter level
  int32_t heroMeterFull = 1;   ///< bricks that fill the meter at its current level
  int32_t heroMeterLevel = 1;

  /// Back to the start of a run; `oldLives` keeps its value.
  void Reset();
};

}  // namespace game
