// A sound device without sound: voices run through their clips on the frame time it is given,
// so headless runs and tests see the same playing/stopped states as on a real device, frame
// for frame.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/audio/backend.hpp"

namespace engine {

namespace {

// Voices and buffers sit in two maps, and a voice keeps only its buffer's id. The clip length is
// looked up anew at each use, so a change to a buffer shows at once in the voices that name it.
class SimulatedBackend final : public AudioBackend {
 public:
  explicit SimulatedBackend(bool takesSamples) : takesSamples_(takesSamples) {}
  std::string name() const override { return "simulated"; }
  bool wantsSamples() const override { return takesSamples_; }

  AudioBufferId createBuffer(const PcmData&, float seconds) override {
    // Buffers and voices draw on one counter that starts at 1, which leaves 0, a new voice's
    // buffer, as an id with no clip behind it.
    const AudioBufferId id = nextId_++;
    buffers_[id] = std::max(0.0f, seconds);
    return id;
  }
  // Only the length counts here: the stream is never opened.
  AudioBufferId createStream(std::function<std::unique_ptr<ClipStream>()>, float seconds) override {
    return createBuffer({}, seconds);
  }
  // Voices naming this buffer are left alone, but their length now reads 0: a playing one stops at
  // the next advance, even when it loops.
  void destroyBuffer(AudioBufferId buffer) override { buffers_.erase(buffer); }

  VoiceId createVoice() override {
    const VoiceId id = nextId_++;
    voices_[id] = Voice{};
    return id;
  }
  void destroyVoice(VoiceId voice) override { voices_.erase(voice); }
  void setBuffer(VoiceId voice, AudioBufferId buffer) override {
    if (Voice* v = find(voice)) {
      // The state is kept, so a voice that is playing goes on with the new clip from its start.
      v->buffer = buffer;
      v->offset = 0;
    }
  }
  void setGain(VoiceId voice, float gain) override {
    if (Voice* v = find(voice)) v->gain = gain;
  }
  void setPitch(VoiceId voice, float pitch) override {
    // A negative pitch counts as 0, which holds a playing voice in place; offsets do not run
    // backwards through it.
    if (Voice* v = find(voice)) v->pitch = std::max(0.0f, pitch);
  }
  void setLooping(VoiceId voice, bool loop) override {
    if (Voice* v = find(voice)) v->loop = loop;
  }
  void play(VoiceId voice) override {
    Voice* v = find(voice);
    if (!v) return;
    // The offset is not touched, so a paused voice resumes where it was. A voice without a clip,
    // or with an empty one, goes to Stopped instead of Playing.
    v->state = length(*v) > 0 ? VoiceState::Playing : VoiceState::Stopped;
  }
  void pause(VoiceId voice) override {
    // Only a playing voice can be paused; a stopped one stays Stopped.
    if (Voice* v = find(voice); v && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
  }
  void stop(VoiceId voice) override {
    if (Voice* v = find(voice)) {
      v->state = VoiceState::Stopped;
      v->offset = 0;
    }
  }
  VoiceState state(VoiceId voice) const override {
    auto it = voices_.find(voice);
    return it == voices_.end() ? VoiceState::Stopped : it->second.state;
  }
  float offset(VoiceId voice) const override {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second.offset;
  }
  void setOffset(VoiceId voice, float seconds) override {
    // The limit is the current clip's length, which is 0 without a clip, so the buffer has to be
    // set before the offset.
    if (Voice* v = find(voice)) v->offset = std::clamp(seconds, 0.0f, length(*v));
  }
  void setListenerGain(float) override {}

  void advance(float seconds) override {
    for (auto& [id, v] : voices_) {
      if (v.state != VoiceState::Playing) continue;
      const float len = length(v);
      v.offset += seconds * v.pitch;
      if (v.offset < len) continue;
      if (v.loop && len > 0) {
        // Keeps the overshoot so that loops stay in time: a 2 s clip at 1.9 s, moved on by 0.5 s,
        // goes to 2.4 and wraps to 0.4. The remainder also covers a frame longer than the whole
        // clip.
        v.offset = std::fmod(v.offset, len);
      } else {
        v.state = VoiceState::Stopped;
        v.offset = 0;
      }
    }
  }

 private:
  struct Voice {
    AudioBufferId buffer = 0;
    VoiceState state = VoiceState::Stopped;
    float offset = 0;  // seconds into the clip
    float gain = 1, pitch = 1;
    bool loop = false;
  };
  Voice* find(VoiceId id) {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
  }
  float length(const Voice& v) const {
    auto it = buffers_.find(v.buffer);
    return it == buffers_.end() ? 0 : it->second;
  }

  bool takesSamples_;
  uint32_t nextId_ = 1;
  std::unordered_map<AudioBufferId, float> buffers_;  // clip length, seconds
  std::unordered_map<VoiceId, Voice> voices_;
};

}  // namespace

std::unique_ptr<AudioBackend> makeSimulatedBackend(bool takesSamples) {
  return std::make_unique<SimulatedBackend>(takesSamples);
}

}  // namespace engine
