// Calm mode's profile: each thing it changes is calmer than the lively game, and none is taken away.
#include "data/calm_mode.hpp"

#include <gtest/gtest.h>

#include "data/device_settings.hpp"
#include "engine/animation/particle_system.hpp"
#include "engine/render/ui_focus.hpp"
#include "engine/scene/world.hpp"

namespace game {
namespace {

TEST(CalmModeTest, TheDeviceSettingChoosesTheProfileAndTheParticleShare) {
  engine::World world;
  EXPECT_EQ(&CalmMode::Of(world), &CalmMode::kLively);
  DeviceSettings::Of(world).setCalmMode(true);
  EXPECT_EQ(&CalmMode::Of(world), &CalmMode::kCalm);
  CalmMode::ApplyParticles(world);
  EXPECT_FLOAT_EQ(world.local<engine::ParticleAmount>().share, CalmMode::kCalm.particles);
  EXPECT_FALSE(world.local<engine::FocusRingStyle>().pulse) << "the focus ring held still";
  DeviceSettings::Of(world).setCalmMode(false);
  CalmMode::ApplyParticles(world);
  EXPECT_FLOAT_EQ(world.local<engine::ParticleAmount>().share, 1);
  EXPECT_TRUE(world.local<engine::FocusRingStyle>().pulse);
}

// No punch and no colour loop; zooms slower and shorter, but a zoom still moves; particles and
// effects fewer and softer, but still there.
TEST(CalmModeTest, CalmIsGentlerInEachWayAndTakesNothingAway) {
  const CalmMode& calm = CalmMode::kCalm;
  EXPECT_EQ(calm.punch, 0);
  EXPECT_FALSE(calm.colourLoops);
  EXPECT_GT(calm.zoomSeconds, 1);
  EXPECT_GT(calm.zoomReach, 0);
  EXPECT_LT(calm.zoomReach, 1);
  for (float share : {calm.particles, calm.effectsVolume, calm.loudEffectsVolume}) {
    EXPECT_GT(share, 0);
    EXPECT_LT(share, 1);
  }
}

}  // namespace
}  // namespace game
