/*
 * Turns inclusive whole-number draws from the caller's generator into a coin flip and an index
 * that differs from the last.
 */
#include "data/random_utils.hpp"

#include "engine/random/random.hpp"

namespace game {

bool RandomUtils::TrueOrFalse(engine::Random& random) { return random.rangeInclusive(0, 1) == 0; }

int RandomUtils::IndexOtherThan(engine::Random& random, int count, int last) {
  if (count <= 0) return -1;
  // With one choice and `last` 0 the loop below would never end.
  if (count == 1) return 0;
  int index = 0;
  do {
    index = random.rangeInclusive(0, count - 1);
  } while (index == last);
  return index;
}

}  // namespace game
