#include "data/random_utils.hpp"

#include "engine/random/random.hpp"

namespace game {

namespace {
engine::Random*& current() {
  static engine::Random* random = nullptr;
  return random;
}
}  // namespace

void RandomUtils::Use(engine::Random* random) { current() = random; }

engine::Random& RandomUtils::Generator() {
  static engine::Random fallback(1);
  return current() ? *current() : fallback;
}

bool RandomUtils::TrueOrFalse() { return Generator().rangeInclusive(0, 1) == 0; }

}  // namespace game
