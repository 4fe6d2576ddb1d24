// Pictures as plain bytes (RGBA, row by row from the top) and their PNG form, for what the game
// keeps on disk: the tower album's pictures. Encoding and decoding touch no renderer, so they
// may run on any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Picture {
  int width = 0, height = 0;  ///< pixels
  std::vector<uint8_t> rgba;  ///< width × height × 4 bytes, R, G, B, A, rows from the top

  bool empty() const { return width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4; }
};

/// The picture as PNG bytes; "" (an error logged) for an empty picture or when it cannot be encoded.
std::string encodePng(const Picture& picture);
/// The picture in PNG bytes; nothing when they are not a whole, readable PNG (nothing logged:
/// the caller names the file).
std::optional<Picture> decodePng(std::string_view bytes);
/// Whether `bytes` start as a PNG does (its signature and header chunk), without decoding it.
bool looksLikePng(std::string_view bytes);

}  // namespace engine
