/*
 * Sets the engine's listener volume. The World overload only looks up the audio service and hands
 * over to the Audio overload, so both end in the same call.
 */
#include "audio/sound_manager.hpp"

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

}  // namespace game
