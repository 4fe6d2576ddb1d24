// What the villain's hover and the flies share: a random spot about a centre, the distance in
// the picture's plane, and a linear move towards the target.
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
/// Keeps a linear move of the local position to `to` going on tween engine B, at `speed` units
/// per second from where it is; jumps there when there is no speed (or no engine B). A move is
/// made only while none runs: one made afresh every frame would never go, since a tween takes
/// no time from the frame it is made in. End `move` when the target changes; a move ended from
/// outside (the global stop of engine B) starts again from where it stopped.
void KeepMovingLocal(engine::Transform& transform, engine::Vec3 to, float speed, engine::TweenHandle& move);

}  // namespace game::hover
