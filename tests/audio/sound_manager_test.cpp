// The global volume switch is the engine's listener volume.
#include "audio/sound_manager.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

namespace game {
namespace {

TEST(SoundManagerTest, SetVolumeSetsTheListenerVolume) {
  engine::World world;
  auto& audio = world.addService(
      std::make_unique<engine::Audio>(world.clock(), world.resources(), engine::AudioConfig{true}));
  struct Case {
    float set, heard;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{0.5f, 0.5f}, Case{2, 1}}) {
    SoundManager::SetVolume(world, c.set);
    EXPECT_FLOAT_EQ(audio.listenerVolume(), c.heard) << c.set;
  }
}

TEST(SoundManagerTest, AWorldWithoutSoundOnlyLogs) {
  engine::World world;
  engine::LogCapture log;
  SoundManager::SetVolume(world, 0);
  EXPECT_EQ(log.countLevel(engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace game
