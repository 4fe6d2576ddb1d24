/*
 * Reads a hex colour by turning its characters into digits first and letting their number choose
 * the form.
 */
#include "engine/core/math.hpp"

namespace engine {

namespace {
std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}
}  // namespace

std::optional<Color> Color::fromHex(std::string_view hex) {
  if (hex.empty() || hex[0] != '#') return std::nullopt;
  hex.remove_prefix(1);
  int digits[8];
  for (size_t i = 0; i < hex.size() && i < 8; ++i) {
    auto d = hexDigit(hex[i]);
    if (!d) return std::nullopt;
    digits[i] = *d;
  }
  // Two digits make one byte: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
  auto channel = [&](int hi, int lo) { return float(digits[hi] * 16 + digits[lo]) / 255.0f; };
  switch (hex.size()) {
    // Dividing by 15 equals doubling the digit: 8 / 15 is the same as 0x88 / 255.
    case 3: return Color{float(digits[0]) / 15.0f, float(digits[1]) / 15.0f, float(digits[2]) / 15.0f, 1};
    case 6: return Color{channel(0, 1), channel(2, 3), channel(4, 5), 1};
    case 8: return Color{channel(0, 1), channel(2, 3), channel(4, 5), channel(6, 7)};
    default: return std::nullopt;
  }
}

}  // namespace engine
