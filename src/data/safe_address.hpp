// Which addresses the game may hand to the device: https only, with a host, and nothing blank,
// quoting or a control character in them. Pure C++ (the data checker uses it too).
#pragma once

#include <string_view>

namespace game {

bool IsSafeAddress(std::string_view url);

}  // namespace game
