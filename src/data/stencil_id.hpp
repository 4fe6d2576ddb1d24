// Stencil reference numbers for brick sprite masks, handed out round-robin from 0 to 124.
#pragma once

#include <cstdint>

namespace game {

struct StencilID {
  int32_t currentId = 3;  ///< the last number handed out

  /// The next number of the shared counter (kept in Singleton): 4, 5, ..., 124, 0, 1, ...
  static int32_t GetID();
};

}  // namespace game
