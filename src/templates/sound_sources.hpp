// Sounds for scene objects: a clip by its path, and an audio source with the clip at `clip`
// ("sounds/click").
#pragma once

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {
class AudioSource;
class World;
}

namespace scenes {

/// The clip at `path` ("sounds/click"); null in a world without audio.
engine::ClipRef clip(engine::World& world, const std::string& path);
/// A loud effect (game::CalmMode::IsLoud) is made quieter in calm mode.
engine::AudioSource& sound(engine::GameObject& object, const std::string& clip, float volume = 1, bool loop = false);
/// The same on a new child object named `name`.
engine::AudioSource& soundObject(engine::GameObject& parent, const std::string& name, const std::string& clip,
                                 float volume = 1, bool loop = false);

}  // namespace scenes
