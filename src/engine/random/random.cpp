/*
 * Turns the output of one seeded engine into bounded numbers and points; draws advance that shared
 * state, so their order matters for repeatable results.
 */
#include "engine/random/random.hpp"

namespace engine {

int Random::rangeInclusive(int min, int max) {
  if (max < min) std::swap(min, max);
  return std::uniform_int_distribution<int>(min, max)(engine_);
}

int Random::range(int min, int max) {
  // Returns without advancing the engine.
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

float Random::range(float min, float max) {
  if (max < min) std::swap(min, max);
  // uniform_real_distribution is half open; stepping the top by one ulp closes it.
  return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(engine_);
}

Vec2 Random::insideUnitCircle() {
  std::uniform_real_distribution<float> d(-1.0f, 1.0f);
  // Points in the square's corners are redrawn, which keeps the spread even over the disc.
  for (;;) {
    Vec2 p{d(engine_), d(engine_)};
    if (p.lengthSquared() <= 1.0f) return p;
  }
}

}  // namespace engine
