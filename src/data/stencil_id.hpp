// Stencil reference numbers for brick sprite masks, handed out round-robin from 0 to 124.
#pragma once

#include <cstdint>

namespace game {

class Singleton;

struct StencilID {
  int32_t currentId = 3;  ///< the last number handed out

  /// The next number of the counter kept in `holder`: 4, 5, ..., 124, 0, 1, ...
  static int32_t GetID(Singleton& holder);
};

}  // namespace game
