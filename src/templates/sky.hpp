// The sky's flyers: the decorations they choose from and the two object templates the sky's
// spawner makes, "sky/StraightFlyer" and "sky/PathFlyer". A spawned flyer flies once and is
// gone (its end event removes it).
#pragma once

#include <vector>

#include "screens/sky_decoration.hpp"
#include "templates/sorting_layers.hpp"

namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kStraightFlyerTemplate = "sky/StraightFlyer";
inline constexpr const char* kPathFlyerTemplate = "sky/PathFlyer";
/// Sorting layer of the flyers: in front of the sky and its clouds, behind the bricks (0).
inline constexpr int kSkyFlyerLayer = sorting::kDecoration;

/// Plane with banner, balloon, rocket, bird and a falling shooting star.
std::vector<game::SkyDecoration> StraightSkyDecorations();
/// Butterfly and leaf (which may fly mirrored), kite and paper plane.
std::vector<game::SkyDecoration> PathSkyDecorations();

void registerSkyTemplates(engine::World& world);

}  // namespace scenes
