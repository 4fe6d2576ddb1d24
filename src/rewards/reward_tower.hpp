// A display brick: a brick of the rewards tower or the lottery's prize. Its body is made
// kinematic and still, its skeleton animations idle in "default", and a press released on it
// plays "special" once. `AddCover` puts the "Lock" on it and darkens it (a brick not yet won).
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/input/signal.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Rigidbody2D;
class SkeletonAnimation;
struct Finger;
}  // namespace engine

namespace game {

class RewardTower : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody2D> body;
  std::vector<engine::Ref<engine::SkeletonAnimation>> skeletonAnimations;
  static constexpr const char* LOCK_TEMPLATE = "Lock";

  /// Covers the brick with the lock and tints its first sprite to (0.1, 0.1, 0.1, 1).
  void AddCover();
  /// Every collected animation plays "special" once on its first track.
  void PlaySpecial();
  /// True when the world point lies on one of the brick's colliders.
  bool Contains(engine::Vec2 worldPoint) const;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void OnFingerUp(const engine::Finger& finger);
  engine::Connection up_;
};

}  // namespace game
