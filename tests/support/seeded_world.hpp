// A world whose random numbers start from a fixed seed, so that two runs can be compared.
#pragma once

#include <cstdint>

#include "engine/scene/world.hpp"

namespace testing_support {

inline engine::WorldConfig seeded(uint64_t seed) {
  engine::WorldConfig c;
  c.seed = seed;
  return c;
}

}  // namespace testing_support
