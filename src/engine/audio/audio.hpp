// The Audio service: the sound device, the clip cache and the global (listener) volume.
// AudioSource components (audio_source.hpp) play through it.
//
// With `headless` set, or when no OpenAL device opens, the service uses the simulated backend:
// sources "play" for clip length / pitch seconds of frame time and then stop (unless looping),
// exactly as on a device, so tests and headless runs are deterministic. Sources count real
// frame time (the clock's unscaled delta), as a device plays on while the game is paused.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/backend.hpp"
#include "engine/audio/sound_group.hpp"
#include "engine/scene/service.hpp"

namespace engine {

struct Clock;
class AudioSource;

struct AudioConfig {
  bool headless = false;  ///< true: never open a device, simulate
};

class Audio : public Service {
 public:
  /// `clock` must outlive the service (the world's does); clips load from `resources`.
  Audio(const Clock& clock, const Resources& resources, AudioConfig config = {});
  /// With a backend of the caller's (tests); `jobs` as for AudioClips.
  Audio(const Clock& clock, const Resources& resources, std::unique_ptr<AudioBackend> backend,
        BackgroundJobs jobs = {});
  ~Audio() override;

  /// True when sound is simulated (headless, or no device could be opened).
  bool simulated() const { return !backend_->wantsSamples(); }
  std::string backendName() const { return backend_->name(); }

  /// The global volume, 0 (silent) to 1 (full); values outside are clamped.
  void setListenerVolume(float volume);
  float listenerVolume() const { return listenerVolume_; }

  /// A group's volume, 0 to 1 (clamped), heard at once by every source of the group, playing
  /// or not. Every group starts at 1.
  void setGroupVolume(SoundGroup group, float volume);
  float groupVolume(SoundGroup group) const { return groupVolumes_[soundGroupIndex(group)]; }

  AudioClips& clips() { return *clips_; }
  /// Shorthand for clips().load(path).
  ClipRef clip(const std::string& path) { return clips_->load(path); }

  /// Hands the clips decoded since the last frame to the device, moves the simulated device and
  /// the delayed starts forward by the frame's real time, and hands the voices of finished
  /// sources back to the pool.
  void beginFrame() override;

  AudioBackend& backend() { return *backend_; }
  /// Every source that has woken and not yet gone, in no particular order.
  const std::vector<AudioSource*>& sources() const { return sources_; }

 private:
  friend class AudioSource;
  void add(AudioSource* source);
  void remove(AudioSource* source);
  VoiceId acquireVoice();
  void releaseVoice(VoiceId voice);
  void start(const Resources& resources, BackgroundJobs jobs);

  const Clock& clock_;
  std::unique_ptr<AudioBackend> backend_;
  std::unique_ptr<AudioClips> clips_;
  float listenerVolume_ = 1;
  std::array<float, kSoundGroups.size()> groupVolumes_ = {1, 1, 1};
  std::vector<AudioSource*> sources_;
  std::vector<VoiceId> voices_;      // every voice created
  std::vector<VoiceId> freeVoices_;  // stopped, detached, ready for the next source
  bool warnedNoVoice_ = false;
};

}  // namespace engine
