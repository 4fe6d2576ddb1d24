// An endless playlist on the audio source of its object: whenever the source falls silent, the
// next clip is put on it and played, never the same clip twice in a row. With a single clip (or
// only copies of one), that clip plays again.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class AudioSource;
}

namespace game {

class RandomSound : public engine::Component {
 public:
  std::vector<engine::ClipRef> backgroundSounds;  ///< the playlist (scene data)
  bool startWithFirst = false;                    ///< the first clip opens the playlist
  engine::ClipRef current;                        ///< the clip chosen last; null at first

  engine::AudioSource* audioSource() const { return audioSource_; }

  void awake() override;
  void update() override;

  /// The clip to play after `current`, or null when the playlist is empty.
  engine::ClipRef ChooseNext();

 private:
  engine::AudioSource* audioSource_ = nullptr;
};

}  // namespace game
