// A component that plays one clip, in the manner of the engine the game was designed for:
//   play()              starts the clip from the beginning (again, if it was playing)
//   playDelayed(s)      starts it after s real seconds; isPlaying() is true from the call on
//   pause() / unPause() hold and resume; stop() ends and rewinds
// A source with no clip, or with an empty clip (a missing file), never starts: isPlaying()
// stays false, so code that waits for a sound to end moves on at once.
// On a sound device a clip still decoding in the background starts when it is ready, a frame
// or a few later, and counts as playing meanwhile; the frame that asked is never held up.
// Simulated sound waits for the decode instead (it reads only the length), so headless runs
// repeat exactly.
// Each source belongs to a sound group (effects unless told otherwise); the device hears it at
// its volume times the group's volume (Audio::setGroupVolume).
// Deactivating the object pauses a playing source and reactivating resumes it; with
// playOnAwake it starts afresh every time it becomes active. Destroying it stops it.
// Playing needs the world's Audio service; without one the source logs once and stays silent.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/sound_group.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Audio;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const ClipRef& clip() const { return clip_; }
  /// A new clip stops what was playing.
  void setClip(ClipRef clip);
  float volume() const { return volume_; }
  void setVolume(float volume);  ///< 0..1, clamped
  float pitch() const { return pitch_; }
  void setPitch(float pitch);  ///< 1 = as recorded; 2 plays twice as fast and an octave up
  SoundGroup group() const { return group_; }
  /// Heard at once, also while playing.
  void setGroup(SoundGroup group);
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  bool playOnAwake = false;  ///< start whenever the object becomes active

  void play();
  /// Starts after `seconds` of real time (0 or less: at once).
  void playDelayed(float seconds);
  void pause();
  void unPause();
  void stop();
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  /// Position in the clip, seconds.
  float time() const;
  void setTime(float seconds);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class Audio;
  Audio* audio();
  bool ensureVoice();
  void startVoice();
  void releaseVoice();
  /// Hands the device this source's volume times its group's.
  void applyGain();
  /// No clip, or one known to be silent; a clip still decoding on a device is not (yet).
  bool silentClip();
  void tick(float seconds);  // from Audio::beginFrame

  ClipRef clip_;
  float volume_ = 1;
  float pitch_ = 1;
  SoundGroup group_ = SoundGroup::Effects;
  bool loop_ = false;
  Audio* audio_ = nullptr;
  bool registered_ = false;
  bool warnedNoAudio_ = false;
  VoiceId voice_ = 0;
  AudioBufferId voiceBuffer_ = 0;  // the buffer attached to voice_
  float delay_ = -1;               // seconds to a delayed start; negative: none pending
  bool waitingForClip_ = false;    // asked to play while the clip was still decoding
  bool paused_ = false;            // by pause() or by deactivation
  bool pausedByDisable_ = false;
};

}  // namespace engine
