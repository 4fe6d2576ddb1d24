// The bricks art manifest ("art/bricks/bricks_manifest.json"): per brick id, the faces drawn on
// the brick and the extras drawn above it. Positions and sizes are world units from the brick's
// centre, y up; art paths are below the assets folder without ".svg" ("art/faces/mouth_smile").
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"

namespace game {
struct DataProblem;
}  // namespace game

namespace scenes {

struct BrickFaceArt {
  engine::Vec2 at;
  float size = 1;  ///< side of the face's square, > 0
  std::string eyesOpen, eyesClosed, mouth, mouthAlt;
};
struct BrickExtraArt {
  std::string file;
  engine::Vec2 at;
  float size = 0.4f;  ///< side of the extra's square, > 0
};
struct BrickArt {
  std::vector<BrickFaceArt> faces;
  std::vector<BrickExtraArt> extras;
};
using BricksManifest = std::unordered_map<std::string, BrickArt>;

/// The manifest's path below the assets folder, without ".json".
inline constexpr const char* kBricksManifest = "art/bricks/bricks_manifest";

/// Reads a manifest's text. A file that is not a JSON object with a "bricks" object gives no
/// entries; a brick, face or extra with a member of the wrong type (a quoted number, null) or a
/// size that is not positive is skipped on its own. Each problem is logged and, when `problems`
/// is given, kept there too.
BricksManifest parseBricksManifest(const std::string& text, std::vector<game::DataProblem>* problems = nullptr);

}  // namespace scenes
