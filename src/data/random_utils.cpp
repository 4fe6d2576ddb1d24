/*
 * Draws coin flips and indexes from one replaceable engine generator, which is only borrowed:
 * whoever passes it to Use keeps it alive.
 */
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

int RandomUtils::IndexOtherThan(engine::Random& random, int count, int last) {
  if (count <= 0) return -1;
  if (count == 1) return 0;
  int index = 0;
  // With count 3 and last 1, a draw of 1 is repeated until 0 or 2 comes.
  do {
    index = random.rangeInclusive(0, count - 1);
  } while (index == last);
  return index;
}

}  // namespace game
