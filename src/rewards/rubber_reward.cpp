/*
 * Starts and stops the prize's two particle effects and bounces the prize, with the bounce scaled
 * by calm mode.
 */
#include "rewards/rubber_reward.hpp"

#include "data/calm_mode.hpp"
#include "engine/animation/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void RubberReward::StopEffects() {
  if (part_1) part_1->stop();
  if (part_2) part_2->stop();
}

void RubberReward::Init() {
  if (!gameObject().activeInHierarchy()) return;
  if (part_1) part_1->play();
  if (part_2) part_2->play();
  if (engine::GameObject* prize = rewardView.get()) {
    engine::TweensB& tweens = world().service<engine::TweensB>();
    // An earlier bounce is ended first, so that two punches do not add up on the prize's scale.
    tweens.kill(prize->transform(), true);
    // Calm mode shows the prize without its bounce.
    const float punch = kPunch * CalmMode::Of(world()).punch;
    // A calm factor of 0.5 would turn the punch of 150 into 75; at 0 no tween is started.
    if (punch > 0) tweens.punchScale(prize->transform(), {punch, punch, punch}, kPunchSeconds, kVibrato, kElasticity);
  }
}

}  // namespace game
