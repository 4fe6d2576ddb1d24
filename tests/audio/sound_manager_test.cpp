// The global volume switch is the engine's listener volume.
#include "audio/sound_manager.hpp"

#include <gtest/gtest.h>

#include "data/device_settings.hpp"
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
  // Values within 0 to 1 pass unchanged; 2 is held at 1.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{0.5f, 0.5f}, Case{2, 1}}) {
    SoundManager::SetVolume(world, c.set);
    EXPECT_FLOAT_EQ(audio.listenerVolume(), c.heard) << c.set;
  }
}

// No audio service is added, so there is no listener to set: the call gives one warning and
// returns.
TEST(SoundManagerTest, AWorldWithoutSoundOnlyLogs) {
  engine::World world;
  // Made before the call, so that it is there to catch the warning.
  engine::LogCapture log;
  SoundManager::SetVolume(world, 0);
  EXPECT_EQ(log.countLevel(engine::LogLevel::Warning), 1);
}

// Each switch silences its own group only; calm mode softens the effects and nothing else; the
// listener volume (the child's master switch) is left as it is.
TEST(SoundManagerTest, TheDeviceSwitchesSetTheGroupVolumes) {
  // Four switches as the child's device has them, then the volume each group must end with.
  struct Case {
    const char* what;
    bool music, effects, voice, calm;
    float musicVolume, effectsVolume, voiceVolume;
  };
  // Calm mode takes the effects to 0.6, but a switch that is off wins: calm with effects off gives
  // 0, not 0.6.
  const Case cases[] = {
      {"all on", true, true, true, false, 1, 1, 1},
      {"music off", false, true, true, false, 0, 1, 1},
      {"effects off", true, false, true, false, 1, 0, 1},
      {"voice lines off", true, true, false, false, 1, 1, 0},
      {"calm", true, true, true, true, 1, 0.6f, 1},
      {"calm with effects off", true, false, true, true, 1, 0, 1},
      {"all off", false, false, false, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world each time, so no setting or volume carries over from the case before.
    engine::World world;
    auto& audio = world.addService(
        std::make_unique<engine::Audio>(world.clock(), world.resources(), engine::AudioConfig{true}));
    // Set to 0 so that the last check would notice a call that turned the sound back up to 1.
    audio.setListenerVolume(0);
    // A local object, yet its setters write through to the world: ApplySwitches is given only the
    // world and must find them there.
    DeviceSettings settings = DeviceSettings::Of(world);
    settings.setMusic(c.music);
    settings.setSoundEffects(c.effects);
    settings.setVoiceLines(c.voice);
    settings.setCalmMode(c.calm);
    SoundManager::ApplySwitches(world);
    EXPECT_FLOAT_EQ(audio.groupVolume(engine::SoundGroup::Music), c.musicVolume);
    EXPECT_FLOAT_EQ(audio.groupVolume(engine::SoundGroup::Effects), c.effectsVolume);
    EXPECT_FLOAT_EQ(audio.groupVolume(engine::SoundGroup::Voice), c.voiceVolume);
    EXPECT_FLOAT_EQ(audio.listenerVolume(), 0);
  }
}

}  // namespace
}  // namespace game
