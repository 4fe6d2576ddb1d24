// What every fuzz target shares: the input as text, and a silent log (the loaders log every bad
// member, and a fuzzer makes millions of them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.hpp"

namespace fuzz {

inline std::string text(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::log::setQuiet(true), true);
  (void)quiet;
  return std::string(reinterpret_cast<const char*>(data), size);
}

/// A property the loader promises; a broken one stops the fuzzer like a crash does.
inline void require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace fuzz
