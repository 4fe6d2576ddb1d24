// The baby asleep in the scenery beside the tower: it wakes and waves when a villain comes and
// falls asleep again once the mud game starts or the villain has gone.
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/view.hpp"

namespace game {

class SleepingBabyView : public fw::View {
 public:
  static constexpr const char* kSleepingState = "Sleeping";
  static constexpr const char* kWavingState = "Waving";
  static constexpr float kAsleepTurn = 180;  ///< degrees about the vertical axis

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> sleepParticles;

  void Sleep();
  void Waving();

  void onEnable() override;
};

}  // namespace game
