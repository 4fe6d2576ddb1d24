// The OpenAL Soft device. Sources are voices; every source plays relative to the listener
// with no distance falloff, since the game's sound is flat (no 3D placement).
//
// A streamed clip (createStream) is played by a voice from a queue of a few short buffers,
// refilled from its own ClipStream once a frame (advance); its looping, offset, pause and stop
// are the voice's here, since OpenAL would loop the queue, not the clip.
#include <AL/al.h>
#include <AL/alc.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/audio/backend.hpp"
#include "engine/audio/clip_stream.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace {

// A streaming voice's queue: four buffers of 8,192 frames, 1.5 s of the music at 22,050 Hz
// (0.7 s at 44,100 Hz), so that a long frame or two never leaves it silent.
constexpr int kStreamBuffers = 4;
constexpr size_t kStreamFrames = 8192;

class OpenAlBackend final : public AudioBackend {
 public:
  OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  ~OpenAlBackend() override {
    for (auto& [voice, stream] : streaming_) dropStream(voice, stream);
    for (auto& [id, stream] : streams_) alDeleteBuffers(1, &id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  std::string name() const override {
    const ALCchar* spec = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    return std::string("OpenAL (") + (spec ? spec : "?") + ")";
  }
  bool wantsSamples() const override { return true; }

  AudioBufferId createBuffer(const PcmData& pcm, float) override {
    if (pcm.samples.empty() || (pcm.channels != 1 && pcm.channels != 2)) return 0;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffer, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.samples.data(),
                 ALsizei(pcm.samples.size() * sizeof(int16_t)), pcm.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    return buffer;
  }
  AudioBufferId createStream(std::function<std::unique_ptr<ClipStream>()> open, float seconds) override {
    if (!open || seconds <= 0) return 0;
    // An empty buffer of OpenAL's own names the stream: no buffer id can clash with it.
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) return 0;
    streams_[id] = std::move(open);
    return id;
  }
  void destroyBuffer(AudioBufferId buffer) override {
    streams_.erase(buffer);
    ALuint b = buffer;
    alDeleteBuffers(1, &b);
  }

  VoiceId createVoice() override {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    return source;
  }
  void destroyVoice(VoiceId voice) override {
    ALuint s = voice;
    if (auto it = streaming_.find(voice); it != streaming_.end()) {
      dropStream(voice, it->second);
      streaming_.erase(it);
    }
    alSourceStop(s);
    alDeleteSources(1, &s);
  }
  void setBuffer(VoiceId voice, AudioBufferId buffer) override {
    if (auto it = streaming_.find(voice); it != streaming_.end()) {
      dropStream(voice, it->second);
      streaming_.erase(it);
    }
    auto stream = streams_.find(buffer);
    if (stream == streams_.end()) {
      alSourcei(voice, AL_BUFFER, ALint(buffer));
      return;
    }
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
    alSourcei(voice, AL_LOOPING, AL_FALSE);  // the clip loops here, not the queue
    Streaming playing;
    playing.reader = stream->second();
    if (!playing.reader) return;  // the file has gone: the voice stays silent
    alGenBuffers(kStreamBuffers, playing.buffers);
    playing.free.assign(playing.buffers, playing.buffers + kStreamBuffers);
    playing.chunk.resize(kStreamFrames * size_t(playing.reader->channels()));
    streaming_.emplace(voice, std::move(playing));
  }
  void setGain(VoiceId voice, float gain) override { alSourcef(voice, AL_GAIN, std::clamp(gain, 0.0f, 1.0f)); }
  // OpenAL refuses a pitch of 0 or less; the nearest it plays is very slow.
  void setPitch(VoiceId voice, float pitch) override { alSourcef(voice, AL_PITCH, std::max(pitch, 0.001f)); }
  void setLooping(VoiceId voice, bool loop) override {
    if (Streaming* s = streamOf(voice)) s->loop = loop;
    else
      alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  }
  void play(VoiceId voice) override {
    if (Streaming* s = streamOf(voice)) {
      s->playing = true;
      s->paused = false;
      if (sourceState(voice) == AL_PAUSED) return alSourcePlay(voice);
      if (sourceState(voice) == AL_PLAYING) return;
      refill(voice, *s);
      if (!s->queued.empty()) alSourcePlay(voice);
      return;
    }
    ALint buffer = 0;
    alGetSourcei(voice, AL_BUFFER, &buffer);
    if (buffer != 0) alSourcePlay(voice);
  }
  void pause(VoiceId voice) override {
    if (Streaming* s = streamOf(voice); s && s->playing) s->paused = true;
    alSourcePause(voice);
  }
  void stop(VoiceId voice) override {
    if (Streaming* s = streamOf(voice)) {
      rewindTo(voice, *s, 0);
      s->playing = s->paused = false;
      return;
    }
    alSourceStop(voice);
    alSourceRewind(voice);  // back to the initial state, offset 0
  }
  VoiceState state(VoiceId voice) const override {
    if (auto it = streaming_.find(voice); it != streaming_.end()) {
      const Streaming& s = it->second;
      if (s.paused) return VoiceState::Paused;
      // Playing until the clip's end has been heard, also while the queue waits for a refill.
      if (!s.playing || (s.drained && sourceState(voice) == AL_STOPPED)) return VoiceState::Stopped;
      return VoiceState::Playing;
    }
    ALint s = sourceState(voice);
    if (s == AL_PLAYING) return VoiceState::Playing;
    if (s == AL_PAUSED) return VoiceState::Paused;
    return VoiceState::Stopped;
  }
  float offset(VoiceId voice) const override {
    if (auto it = streaming_.find(voice); it != streaming_.end()) {
      const Streaming& s = it->second;
      if (s.queued.empty()) return float(double(s.reader->position()) / s.reader->sampleRate());
      // The offset counts from the first buffer still queued, across the buffers after it.
      ALint into = 0;
      alGetSourcei(voice, AL_SAMPLE_OFFSET, &into);
      long frame = s.queued.front().start + into;
      const long length = std::max(1L, s.reader->frames());
      return float(double(frame % length) / s.reader->sampleRate());
    }
    ALfloat seconds = 0;
    alGetSourcef(voice, AL_SEC_OFFSET, &seconds);
    return seconds;
  }
  void setOffset(VoiceId voice, float seconds) override {
    if (Streaming* s = streamOf(voice)) {
      const bool playing = s->playing && !s->paused;
      rewindTo(voice, *s, long(double(std::max(0.0f, seconds)) * s->reader->sampleRate()));
      if (playing) {
        refill(voice, *s);
        if (!s->queued.empty()) alSourcePlay(voice);
      }
      return;
    }
    alSourcef(voice, AL_SEC_OFFSET, std::max(0.0f, seconds));
  }
  void setListenerGain(float gain) override { alListenerf(AL_GAIN, std::clamp(gain, 0.0f, 1.0f)); }
  // The streaming voices' queues, topped up once a frame.
  void advance(float) override {
    for (auto& [voice, s] : streaming_) {
      if (!s.playing || s.paused) continue;
      refill(voice, s);
      // A queue that ran dry before its refill stopped the voice: it goes on where it was.
      if (!s.queued.empty() && sourceState(voice) == AL_STOPPED) alSourcePlay(voice);
    }
  }

 private:
  /// A voice playing a streamed clip.
  struct Streaming {
    std::unique_ptr<ClipStream> reader;
    ALuint buffers[kStreamBuffers] = {};
    std::vector<ALuint> free;  ///< of `buffers`, not queued
    struct Piece {
      ALuint buffer;
      long start;  ///< the clip's frame the buffer starts at
    };
    std::deque<Piece> queued;  ///< oldest first
    std::vector<int16_t> chunk;
    bool loop = false, playing = false, paused = false;
    bool drained = false;  ///< the clip's end has been queued (not looping)
  };

  Streaming* streamOf(VoiceId voice) {
    auto it = streaming_.find(voice);
    return it == streaming_.end() ? nullptr : &it->second;
  }
  static ALint sourceState(VoiceId voice) {
    ALint s = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &s);
    return s;
  }
  /// Takes back the buffers the voice has played and queues the clip's next pieces in them.
  void refill(VoiceId voice, Streaming& s) {
    ALint processed = 0;
    alGetSourcei(voice, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !s.queued.empty(); --processed) {
      ALuint b = 0;
      alSourceUnqueueBuffers(voice, 1, &b);
      s.queued.pop_front();
      s.free.push_back(b);
    }
    const ALenum format = s.reader->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    while (!s.free.empty() && !s.drained) {
      const long start = s.reader->position();
      const size_t got = s.reader->read(s.chunk.data(), kStreamFrames, s.loop);
      if (got == 0) {
        s.drained = true;
        break;
      }
      const ALuint b = s.free.back();
      s.free.pop_back();
      alBufferData(b, format, s.chunk.data(), ALsizei(got * size_t(s.reader->channels()) * sizeof(int16_t)),
                   s.reader->sampleRate());
      alSourceQueueBuffers(voice, 1, &b);
      s.queued.push_back({b, start});
      if (got < kStreamFrames && !s.loop) s.drained = true;
    }
  }
  /// Stops the voice, empties its queue and puts its stream at `frame`.
  void rewindTo(VoiceId voice, Streaming& s, long frame) {
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);  // unqueues every buffer of a stopped source
    for (const auto& piece : s.queued) s.free.push_back(piece.buffer);
    s.queued.clear();
    s.reader->seek(frame);
    s.drained = false;
  }
  void dropStream(VoiceId voice, Streaming& s) {
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
    if (s.reader) alDeleteBuffers(kStreamBuffers, s.buffers);
  }

  std::unordered_map<AudioBufferId, std::function<std::unique_ptr<ClipStream>()>> streams_;
  std::unordered_map<VoiceId, Streaming> streaming_;
 private:
  ALCdevice* device_;
  ALCcontext* context_;
};

}  // namespace

namespace {
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void quietSoundLibraries() {
  ::setenv("ALSOFT_LOGLEVEL", "0", 0);
  snd_lib_error_set_handler(ignoreAlsaMessage);
}

// Gives null on failure with nothing left open: each early return undoes the steps that had
// succeeded. On success the backend takes over both handles.
std::unique_ptr<AudioBackend> openOpenAlBackend() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  return std::make_unique<OpenAlBackend>(device, context);
}

}  // namespace engine
