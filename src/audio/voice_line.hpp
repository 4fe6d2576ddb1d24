// The voice-line rule every speaking screen follows: spoken lines exist in German only, so a
// screen plays its voice line when the current language is exactly "de" and otherwise its plain
// sound, or nothing. A voice line plays in the voice group (its own switch), a plain sound in the
// effects group.
//
//   source.setClip(VoiceLine::Choose(language, startLines.Draw(random, true), nullptr));
//   VoiceLine::Play(source, VoiceLine::Choose(language, vo_de_fall, fallSound));
#pragma once

#include <utility>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/sound_group.hpp"

namespace engine {
class AudioSource;
class Random;
}  // namespace engine

namespace game {

class Language;

class VoiceLine {
 public:
  /// True when the current language is exactly "de" ("DE" or "de-AT" do not speak).
  static bool Speaks(const Language& language);
  /// `voiceLine` in German, `otherwise` in every other language (null: nothing plays).
  static engine::ClipRef Choose(const Language& language, const engine::ClipRef& voiceLine,
                                const engine::ClipRef& otherwise);
  /// Puts `clip` on `source` and plays it; false, leaving the source alone, for no clip.
  static bool Play(engine::AudioSource& source, const engine::ClipRef& clip);
  /// The group of what Choose gives: the voice group in German, the effects group otherwise.
  static engine::SoundGroup GroupOf(const Language& language);
  /// Choose, on the group of the clip chosen, and Play.
  static bool Say(const Language& language, engine::AudioSource& source, const engine::ClipRef& voiceLine,
                  const engine::ClipRef& otherwise);
  /// Marks a source that plays voice lines only.
  static void Tag(engine::AudioSource& source);
};

/// A list of interchangeable voice lines drawn at random.
struct VoiceLines {
  VoiceLines() = default;
  explicit VoiceLines(std::vector<engine::ClipRef> lines) : clips(std::move(lines)) {}

  std::vector<engine::ClipRef> clips;

  /// A clip drawn uniformly (null when the list is empty). With `avoidRepeat` it is never the
  /// one drawn last time, unless the list has nothing else.
  engine::ClipRef Draw(engine::Random& random, bool avoidRepeat = false);

 private:
  int last_ = -1;
};

}  // namespace game
