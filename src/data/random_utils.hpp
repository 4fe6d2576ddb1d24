// Coin flips on the engine's seeded generator.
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
};

}  // namespace game
