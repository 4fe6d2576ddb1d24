// Coin flips and index draws on a seeded generator (the world's, so headless runs repeat).
#pragma once

namespace engine {
class Random;
}

namespace game {

class RandomUtils {
 public:
  /// True or false, each half of the time.
  static bool TrueOrFalse(engine::Random& random);
  /// A whole number 0 .. count - 1 other than `last` (any of them when count is 1); -1 when
  /// count is 0. Draws again while it equals `last`.
  static int IndexOtherThan(engine::Random& random, int count, int last);
};

}  // namespace game
