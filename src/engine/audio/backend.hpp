// What the audio service needs of a sound device: the whole contract a backend provides. Two
// backends exist: OpenAL (a real device, openal_backend.cpp) and a simulated one that keeps the
// same state machine on the game's frame time (simulated_backend.cpp), used headless and
// whenever no device opens. A phone backend would be a third file implementing this.
//
// Voices are the device's playing channels; buffers hold decoded clips. Id 0 means "none".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ClipStream;

using AudioBufferId = uint32_t;
using VoiceId = uint32_t;

enum class VoiceState : uint8_t { Stopped, Playing, Paused };

/// Decoded sound: interleaved 16-bit samples, one or two channels.
struct PcmData {
  std::vector<int16_t> samples;
  int channels = 1;
  int sampleRate = 44100;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// For the log: "OpenAL (<device>)" or "simulated".
  virtual std::string name() const = 0;
  /// Whether buffers need the samples; the simulated device only needs a clip's length.
  virtual bool wantsSamples() const = 0;

  /// Uploads a clip of `seconds` length (`pcm` may be empty when wantsSamples() is false).
  /// 0 when the device refuses.
  virtual AudioBufferId createBuffer(const PcmData& pcm, float seconds) = 0;
  /// A clip of `seconds` played from its file as it goes: a voice given it reads its own
  /// stream from `open` (a long clip, the music, is never decoded whole). Destroyed as a buffer.
  virtual AudioBufferId createStream(std::function<std::unique_ptr<ClipStream>()> open, float seconds) = 0;
  virtual void destroyBuffer(AudioBufferId buffer) = 0;

  /// 0 when the device has no voice left.
  virtual VoiceId createVoice() = 0;
  virtual void destroyVoice(VoiceId voice) = 0;
  /// Only while the voice is stopped; 0 detaches.
  virtual void setBuffer(VoiceId voice, AudioBufferId buffer) = 0;
  virtual void setGain(VoiceId voice, float gain) = 0;    ///< 0..1
  virtual void setPitch(VoiceId voice, float pitch) = 0;  ///< 1 = as recorded; speeds playback
  virtual void setLooping(VoiceId voice, bool loop) = 0;
  /// Plays from the current offset: resumes a paused voice, starts a stopped one from the
  /// offset last set (0 after stop). A voice without a buffer stays stopped.
  virtual void play(VoiceId voice) = 0;
  virtual void pause(VoiceId voice) = 0;
  /// Stops and rewinds to 0.
  virtual void stop(VoiceId voice) = 0;
  virtual VoiceState state(VoiceId voice) const = 0;
  /// Playback position, seconds into the clip.
  virtual float offset(VoiceId voice) const = 0;
  virtual void setOffset(VoiceId voice, float seconds) = 0;

  /// Global volume, 0..1.
  virtual void setListenerGain(float gain) = 0;
  /// Called once per frame with the frame's real seconds; a device plays on its own clock
  /// and ignores it, the simulated backend moves its voices forward by it.
  virtual void advance(float seconds) = 0;
};

/// The default OpenAL device, or nothing when none opens.
std::unique_ptr<AudioBackend> openOpenAlBackend();
/// Keeps OpenAL Soft's and ALSA's own messages (a machine without a sound card prints a dozen)
/// off stderr; the engine's log says whether a device opened. Call on the main thread before a
/// device is opened. An ALSOFT_LOGLEVEL set by the user is kept.
void quietSoundLibraries();
/// A backend whose device `open` opens on a thread of its own, at once; the first call that
/// needs the device waits for it. Falls back to the simulated backend when `open` gives none.
std::unique_ptr<AudioBackend> openInBackground(std::function<std::unique_ptr<AudioBackend>()> open);
/// `takesSamples`: it asks for the samples as a real device does, so that the audio service
/// treats it as one (tests of the device's ways).
std::unique_ptr<AudioBackend> makeSimulatedBackend(bool takesSamples = false);

}  // namespace engine
