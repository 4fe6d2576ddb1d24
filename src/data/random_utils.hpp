// Coin flips and index draws on the engine's seeded generator.
#pragma once

namespace engine {
class Random;
}

namespace game {

class RandomUtils {
 public:
  /// The generator the game draws from (the world's, so headless runs repeat); until one is
  /// given, a private generator with seed 1 is used. Null goes back to the private one.
  static void Use(engine::Random* random);
  static engine::Random& Generator();

  /// True or false, each half of the time.
  static bool TrueOrFalse();
  /// A whole number 0 .. count - 1 other than `last` (any of them when count is 1); -1 when
  /// count is 0. Draws again while it equals `last`.
  static int IndexOtherThan(engine::Random& random, int count, int last);
};

}  // namespace game
