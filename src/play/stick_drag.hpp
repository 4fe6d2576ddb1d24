// A game controller's left stick steers the hanging brick as a slow, steady drag would: full
// tilt moves it kStickDragPixelsPerSecond of the screen a second, pushed down it sinks faster as
// a downward drag does; inside the stick's dead zone it does nothing.
#pragma once

#include "engine/core/math.hpp"

namespace engine {
class Input;
}

namespace game {

inline constexpr float kStickDragPixelsPerSecond = 480;

/// The drag (canvas pixels, y up, as the gestures give it) of `seconds` of the stick as it
/// leans now.
engine::Vec2 StickDrag(const engine::Input& input, float seconds);

}  // namespace game
