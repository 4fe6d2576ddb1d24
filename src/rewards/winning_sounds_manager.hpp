// Plays a winning clip picked at random, never the one it played last; scene events call it
// (the German lines of the game-over screen and the lottery).
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class AudioSource;
}

namespace game {

class WinningSoundsManager : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> mainAudioSource;
  std::vector<engine::ClipRef> audioClips;
  int lastClipIndex = -1;

  void GenerateWinningClip();
  void StopSound();
};

}  // namespace game
