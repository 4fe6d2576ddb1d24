// Pixel and world-unit scale of a camera, for sizing things to the screen. Written against any
// camera type with `engine::Vec3 screenToWorldPoint(engine::Vec3 screenPixels) const`, so this
// folder needs nothing of the render module.
#pragma once

#include <concepts>

#include "engine/core/math.hpp"

namespace game {

template <class Camera>
concept ScreenToWorldCamera = requires(const Camera& camera, engine::Vec3 point) {
  { camera.screenToWorldPoint(point) } -> std::convertible_to<engine::Vec3>;
};

struct CameraUtils {
  /// World units covered by one screen pixel.
  template <ScreenToWorldCamera Camera>
  static float UnitsPerPixel(const Camera& camera) {
    const engine::Vec3 a = camera.screenToWorldPoint({0, 0, 0});
    const engine::Vec3 b = camera.screenToWorldPoint({1, 0, 0});
    return engine::distance(a, b);
  }
  /// Screen pixels per world unit; 0 for a camera that maps every pixel to one point.
  template <ScreenToWorldCamera Camera>
  static float PixelsPerUnit(const Camera& camera) {
    const float units = UnitsPerPixel(camera);
    return units > 0 ? 1.0f / units : 0.0f;
  }
};

}  // namespace game
