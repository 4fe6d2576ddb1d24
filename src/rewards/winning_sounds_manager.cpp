/*
 * Picks and plays winning clips, using the same no-repeat draw as the rewards tower's greeting.
 */
#include "rewards/winning_sounds_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/scene/world.hpp"
#include "rewards/rewards_tower_view.hpp"

namespace game {

void WinningSoundsManager::GenerateWinningClip() {
  // lastClipIndex begins at -1, so the first pick may be any clip; an empty list also gives -1 and
  // leaves everything unchanged.
  const int index = RewardsTowerView::DrawOther(world().random(), int(audioClips.size()), lastClipIndex);
  if (index < 0) return;
  lastClipIndex = index;
  if (engine::AudioSource* source = mainAudioSource.get()) {
    source->setClip(audioClips[size_t(index)]);
    source->play();
  }
}

void WinningSoundsManager::StopSound() {
  if (mainAudioSource && mainAudioSource->isPlaying()) mainAudioSource->stop();
}

}  // namespace game
