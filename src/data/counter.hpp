// Counts of the profile and the run. A count stops at the largest number it can hold instead of
// wrapping round to a negative one (which would also be undefined behaviour).
#pragma once

#include <cstdint>
#include <limits>

namespace game {

/// `count` raised by one, or left at the largest 32-bit number when it is there already.
constexpr int32_t countUp(int32_t count) { return count < std::numeric_limits<int32_t>::max() ? count + 1 : count; }

}  // namespace game
