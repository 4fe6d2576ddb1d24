// One sky decoration a flyer can show (data): its picture, size, flight time and, for path
// flights, where the path may start and end and how the flyer turns along it.
#pragma once

#include <array>
#include <string>

namespace game {

/// How a flyer turns along its path.
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

struct SkyDecoration {
  std::string decorationSprite;  ///< art path
  float scaleRatio = 1;
  bool moveOnY = false;  ///< straight flights fall instead of crossing; paths may be mirrored
  float speed = 10;      ///< seconds the flight takes
  std::array<float, 2> minimumYValues{0.3f, 0.6f};       ///< viewport heights bounding the start
  std::array<float, 2> maximumYValuesRatio{0.5f, 0.9f};  ///< viewport heights bounding the end
  PathMode pathMode = PathMode::Sidescroller2D;
};

}  // namespace game
