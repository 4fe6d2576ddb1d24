// A sound on a scene object: an audio source with the clip at `clip` ("sounds/click").
#pragma once

#include <string>

#include "engine/scene/game_object.hpp"

namespace engine {
class AudioSource;
}

namespace scenes {

engine::AudioSource& sound(engine::GameObject& object, const std::string& clip, float volume = 1,
                           bool loop = false);
/// The same on a new child object named `name`.
engine::AudioSource& soundObject(engine::GameObject& parent, const std::string& name,
                                 const std::string& clip, float volume = 1, bool loop = false);

}  // namespace scenes
