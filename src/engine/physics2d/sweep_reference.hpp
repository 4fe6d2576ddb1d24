// The box sweep in its plain form, every candidate shape-cast: what Physics2D::boxCast, which
// casts only the candidates that can still beat its best hit, must always agree with. For the
// tests that check that and the benchmark that shows what the pruning saves.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.hpp"
#include "engine/physics2d/collision2d.hpp"

namespace engine {

class Physics2D;

namespace detail {

std::optional<RaycastHit2D> boxCastEveryCandidate(Physics2D& physics, Vec2 center, Vec2 size, float angleDeg,
                                                  Vec2 direction, float distance, uint32_t layerMask,
                                                  bool hitTriggers = false);

}  // namespace detail
}  // namespace engine
