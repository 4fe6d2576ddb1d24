/*
 * Looks clips up in the world's audio service and puts them on new audio sources, with soundObject
 * going through sound so that both get the same calm mode volume.
 */
#include "templates/sound_sources.hpp"

#include "data/calm_mode.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/world.hpp"

namespace scenes {

engine::ClipRef clip(engine::World& world, const std::string& path) {
  auto* audio = world.findService<engine::Audio>();
  return audio ? audio->clip(path) : nullptr;
}

// The calm mode factor is applied once, when the source is made; nothing here follows a later
// change of the mode.
engine::AudioSource& sound(engine::GameObject& object, const std::string& clip, float volume, bool loop) {
  auto& source = object.addComponent<engine::AudioSource>();
  // Without an audio service the source is still added, only with no clip, so callers get a valid
  // reference either way.
  if (auto* audio = object.world().findService<engine::Audio>()) source.setClip(audio->clip(clip));
  // The loudest effects come down further in calm mode; the effects group's volume does the rest.
  source.setVolume(volume * (game::CalmMode::IsLoud(clip) ? game::CalmMode::Of(object.world()).loudEffectsVolume : 1.0f));
  source.setLoop(loop);
  return source;
}

engine::AudioSource& soundObject(engine::GameObject& parent, const std::string& name, const std::string& clip,
                                 float volume, bool loop) {
  return sound(parent.world().createObject(name, &parent), clip, volume, loop);
}

}  // namespace scenes
