#include "audio/random_sound.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/random/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void RandomSound::awake() {
  audioSource_ = gameObject().getComponent<engine::AudioSource>();
  if (!audioSource_) engine::log::warning("RandomSound on " + gameObject().name() + " has no audio source");
}

engine::ClipRef RandomSound::ChooseNext() {
  if (backgroundSounds.empty()) return nullptr;
  if (!current && startWithFirst) return backgroundSounds.front();
  // Drawing among the indices whose clip differs from `current` gives the same odds as
  // drawing again until it differs, and it ends when every entry is the current clip.
  std::vector<size_t> others;
  for (size_t i = 0; i < backgroundSounds.size(); ++i)
    if (backgroundSounds[i] && backgroundSounds[i] != current) others.push_back(i);
  if (others.empty()) return current;
  return backgroundSounds[others[size_t(world().random().range(0, int(others.size())))]];
}

void RandomSound::update() {
  if (!audioSource_ || audioSource_->isPlaying()) return;
  engine::ClipRef next = ChooseNext();
  if (!next) return;
  current = next;
  audioSource_->setClip(current);
  audioSource_->play();
}

}  // namespace game
