// The drawing layers of the game scene, back to front (engine::Renderer::sortingLayer): the
// world art of several scene files and templates stacks by these.
#pragma once

namespace scenes::sorting {

inline constexpr int kSky = -20;         ///< the sky gradient and the sun
inline constexpr int kClouds = -15;      ///< drifting clouds
inline constexpr int kDecoration = -12;  ///< the sky decoration flyers
inline constexpr int kLandscape = -10;   ///< the landscape behind the tower
inline constexpr int kBricks = 0;        ///< the tower, its markers and the home screen (by order)
inline constexpr int kMudThrowers = 2;   ///< the mud-throwing kids and their mud
inline constexpr int kSwitchCue = 3;     ///< what the single switch would do, beside the hanging brick

}  // namespace scenes::sorting
