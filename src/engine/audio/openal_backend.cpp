// The OpenAL Soft device. Sources are voices; every source plays relative to the listener
// with no distance falloff, since the game's sound is flat (no 3D placement).
#include <AL/al.h>
#include <AL/alc.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/backend.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace {

class OpenAlBackend final : public AudioBackend {
 public:
  OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  ~OpenAlBackend() override {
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
  void destroyBuffer(AudioBufferId buffer) override {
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
    alSourceStop(s);
    alDeleteSources(1, &s);
  }
  void setBuffer(VoiceId voice, AudioBufferId buffer) override { alSourcei(voice, AL_BUFFER, ALint(buffer)); }
  void setGain(VoiceId voice, float gain) override { alSourcef(voice, AL_GAIN, std::clamp(gain, 0.0f, 1.0f)); }
  // OpenAL refuses a pitch of 0 or less; the nearest it plays is very slow.
  void setPitch(VoiceId voice, float pitch) override { alSourcef(voice, AL_PITCH, std::max(pitch, 0.001f)); }
  void setLooping(VoiceId voice, bool loop) override { alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE); }
  void play(VoiceId voice) override {
    ALint buffer = 0;
    alGetSourcei(voice, AL_BUFFER, &buffer);
    if (buffer != 0) alSourcePlay(voice);
  }
  void pause(VoiceId voice) override { alSourcePause(voice); }
  void stop(VoiceId voice) override {
    alSourceStop(voice);
    alSourceRewind(voice);  // back to the initial state, offset 0
  }
  VoiceState state(VoiceId voice) const override {
    ALint s = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &s);
    if (s == AL_PLAYING) return VoiceState::Playing;
    if (s == AL_PAUSED) return VoiceState::Paused;
    return VoiceState::Stopped;
  }
  float offset(VoiceId voice) const override {
    ALfloat seconds = 0;
    alGetSourcef(voice, AL_SEC_OFFSET, &seconds);
    return seconds;
  }
  void setOffset(VoiceId voice, float seconds) override { alSourcef(voice, AL_SEC_OFFSET, std::max(0.0f, seconds)); }
  void setListenerGain(float gain) override { alListenerf(AL_GAIN, std::clamp(gain, 0.0f, 1.0f)); }
  void advance(float) override {}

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
