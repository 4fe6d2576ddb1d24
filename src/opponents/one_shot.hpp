// Plays a clip on a sound player without cutting off what it already plays: a busy player
// lends its volume and pitch to a short-lived sibling that plays the clip and then goes.
// (A hit and the grumble after it come in the same frame, and both are to be heard.)
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/sound_group.hpp"

namespace engine {
class AudioSource;
}

namespace game {

/// Nothing for a null source or clip. The clip plays in `group` (a voice line in the voice group).
void PlayOneShot(engine::AudioSource* source, const engine::ClipRef& clip,
                 engine::SoundGroup group = engine::SoundGroup::Effects);

}  // namespace game
