// What the villain's hover and the flies share: a random spot about a centre, the distance in
// the picture's plane, and a linear move towards a target that each frame starts afresh.
#pragma once

#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

namespace engine {
class Random;
class Transform;
}  // namespace engine

namespace game::hover {

/// `centre` + (a, b, 0) with a uniform in [minX, maxX] and b in [minY, maxY].
engine::Vec3 Target(engine::Random& random, engine::Vec3 centre, float minX, float maxX, float minY, float maxY);
/// Distance in x and y only (world units, or pixels on the interface).
float FlatDistance(engine::Vec3 a, engine::Vec3 b);
/// Ends `move` and starts a linear move of the local position to `to` lasting `seconds` on
/// tween engine B; jumps there when there is no time (or no engine B).
void MoveLocal(engine::Transform& transform, engine::Vec3 to, float seconds, engine::TweenHandle& move);

}  // namespace game::hover
