/*
 * Sets volume at two levels, the listener's and that of each sound group. The switches live in the
 * device settings: SetSwitch writes one there, and ApplySwitches then reads all three back to work
 * out the group volumes.
 */
#include "audio/sound_manager.hpp"

#include "data/calm_mode.hpp"
#include "data/device_settings.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

namespace game {

SoundManager& SoundManager::Instance() {
  static SoundManager instance;
  return instance;
}

void SoundManager::SetVolume(engine::Audio& audio, float vol) { audio.setListenerVolume(vol); }

void SoundManager::SetVolume(engine::World& world, float vol) {
  engine::Audio* audio = world.findService<engine::Audio>();
  if (!audio) {
    engine::log::warning("no audio service: the volume stays as it is");
    return;
  }
  SetVolume(*audio, vol);
}

void SoundManager::ApplySwitches(engine::Audio& audio, engine::World& world) {
  const DeviceSettings settings = DeviceSettings::Of(world);
  audio.setGroupVolume(engine::SoundGroup::Music, settings.music() ? 1.0f : 0.0f);
  // The switch outranks calm mode: off gives 0 whatever the effects volume is, and on gives calm
  // mode's value rather than a fixed 1.
  audio.setGroupVolume(engine::SoundGroup::Effects, settings.soundEffects() ? CalmMode::Of(world).effectsVolume : 0.0f);
  audio.setGroupVolume(engine::SoundGroup::Voice, settings.voiceLines() ? 1.0f : 0.0f);
}

void SoundManager::ApplySwitches(engine::World& world) {
  if (engine::Audio* audio = world.findService<engine::Audio>()) ApplySwitches(*audio, world);
}

bool SoundManager::SwitchOn(engine::World& world, engine::SoundGroup group) {
  const DeviceSettings settings = DeviceSettings::Of(world);
  switch (group) {
    case engine::SoundGroup::Music: return settings.music();
    case engine::SoundGroup::Effects: return settings.soundEffects();
    case engine::SoundGroup::Voice: return settings.voiceLines();
  }
  // Reached only by a value outside the three cases, which counts as switched on.
  return true;
}

void SoundManager::SetSwitch(engine::World& world, engine::SoundGroup group, bool on) {
  DeviceSettings settings = DeviceSettings::Of(world);
  switch (group) {
    case engine::SoundGroup::Music: settings.setMusic(on); break;
    case engine::SoundGroup::Effects: settings.setSoundEffects(on); break;
    case engine::SoundGroup::Voice: settings.setVoiceLines(on); break;
  }
  // Has to follow the write, since ApplySwitches fetches the settings anew from the world. Without
  // an audio service the setter has still run, but no group volume changes.
  ApplySwitches(world);
}

}  // namespace game
