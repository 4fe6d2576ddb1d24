// The burst on the prize once the card is uncovered: two particle effects start and the prize
// (`rewardView`, set by the lottery) bounces. The effects are off until then.
#pragma once

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class RubberReward : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> part_1;
  engine::Ref<engine::ParticleSystem> part_2;
  engine::Ref<engine::GameObject> rewardView;
  static constexpr float kPunch = 150;  ///< added to the scale at the bounce's peak
  static constexpr float kPunchSeconds = 0.5f;
  static constexpr int kVibrato = 2;
  static constexpr float kElasticity = 0.5f;

  /// Starts the burst and the bounce; nothing while the object is inactive.
  void Init();

  void awake() override { StopEffects(); }
  void onDisable() override { StopEffects(); }

 private:
  void StopEffects();
};

}  // namespace game
