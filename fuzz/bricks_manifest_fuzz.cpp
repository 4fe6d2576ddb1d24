// The bricks art manifest (assets/art/bricks/bricks_manifest.json): whatever it holds, every
// face and extra the game builds has a positive, finite size and a finite place.
#include <cmath>

#include "fuzz_input.hpp"
#include "templates/bricks_manifest.hpp"

namespace {
bool finite(engine::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const auto& [id, art] : scenes::parseBricksManifest(fuzz::text(data, size))) {
    for (const auto& face : art.faces) fuzz::require(face.size > 0 && std::isfinite(face.size) && finite(face.at));
    for (const auto& extra : art.extras)
      fuzz::require(extra.size > 0 && std::isfinite(extra.size) && finite(extra.at) && !extra.file.empty());
  }
  return 0;
}
