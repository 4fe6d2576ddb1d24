/*
 * Picks a clip by language, starts it on an audio source, and draws from lists of interchangeable
 * clips. Choose and GroupOf both ask Speaks, so clip and group follow the same language test. Only
 * Draw keeps state, the index it returned last.
 */
#include "audio/voice_line.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/random/random.hpp"
#include "locale/language.hpp"

namespace game {

bool VoiceLine::Speaks(const Language& language) { return language.GetCurrent() == "de"; }

engine::ClipRef VoiceLine::Choose(const Language& language, const engine::ClipRef& voiceLine,
                                  const engine::ClipRef& otherwise) {
  return Speaks(language) ? voiceLine : otherwise;
}

bool VoiceLine::Play(engine::AudioSource& source, const engine::ClipRef& clip) {
  if (!clip) return false;
  source.setClip(clip);
  source.play();
  return true;
}

engine::SoundGroup VoiceLine::GroupOf(const Language& language) {
  return Speaks(language) ? engine::SoundGroup::Voice : engine::SoundGroup::Effects;
}

bool VoiceLine::Say(const Language& language, engine::AudioSource& source, const engine::ClipRef& voiceLine,
                    const engine::ClipRef& otherwise) {
  const engine::ClipRef clip = Choose(language, voiceLine, otherwise);
  // Tested before setGroup, so without a clip the source keeps its group too; Play's own test
  // would come too late.
  if (!clip) return false;
  source.setGroup(GroupOf(language));
  return Play(source, clip);
}

void VoiceLine::Tag(engine::AudioSource& source) { source.setGroup(engine::SoundGroup::Voice); }

engine::ClipRef VoiceLines::Draw(engine::Random& random, bool avoidRepeat) {
  const int n = int(clips.size());
  if (n == 0) return nullptr;
  int index = random.range(0, n);
  // Skipping the last index keeps the draw uniform over the others, without redrawing.
  if (avoidRepeat && n > 1 && last_ >= 0 && last_ < n) {
    index = random.range(0, n - 1);
    // With 4 clips and last_ 1, draws of 0, 1, 2 become 0, 2, 3.
    if (index >= last_) ++index;
  }
  last_ = index;
  return clips[size_t(index)];
}

}  // namespace game
