// The one seeded random generator, with the draws the game uses.
#pragma once

#include <cstdint>
#include <random>

#include "engine/core/math.hpp"

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void seed(uint64_t seed) { engine_.seed(seed); }

  /// Whole number from min to max, both ends possible.
  int rangeInclusive(int min, int max);
  /// Whole number r with min <= r < max; min when the range is empty (max <= min).
  int range(int min, int max);
  /// Uniform float over the closed range [min, max].
  float range(float min, float max);
  /// Uniform float over [0, 1].
  float value() { return range(0.0f, 1.0f); }
  /// Uniform point inside the unit circle.
  Vec2 insideUnitCircle();

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
