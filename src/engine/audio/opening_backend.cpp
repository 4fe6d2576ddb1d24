// A sound device opened on a thread of its own: opening one takes from under a millisecond to
// 8 ms, all of it on the launch's path when done in place. The game's first use of sound waits
// for what is left of the opening; a device that does not open gives the simulated one. OpenAL's
// current context is the whole process's, so a device opened on the thread plays from any.
#include <chrono>
#include <functional>
#include <future>
#include <optional>

#include "engine/audio/backend.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace {

class OpeningBackend final : public AudioBackend {
 public:
  explicit OpeningBackend(std::function<std::unique_ptr<AudioBackend>()> open)
      : opening_(std::async(std::launch::async, std::move(open))) {}

  std::string name() const override { return device().name(); }
  // Until the device is known a real one is assumed: clips are decoded for it.
  bool wantsSamples() const override { return opened() ? device_->wantsSamples() : true; }
  AudioBufferId createBuffer(const PcmData& pcm, float seconds) override { return device().createBuffer(pcm, seconds); }
  AudioBufferId createStream(std::function<std::unique_ptr<ClipStream>()> open, float seconds) override {
    return device().createStream(std::move(open), seconds);
  }
  void destroyBuffer(AudioBufferId buffer) override { device().destroyBuffer(buffer); }
  VoiceId createVoice() override { return device().createVoice(); }
  void destroyVoice(VoiceId voice) override { device().destroyVoice(voice); }
  void setBuffer(VoiceId voice, AudioBufferId buffer) override { device().setBuffer(voice, buffer); }
  void setGain(VoiceId voice, float gain) override { device().setGain(voice, gain); }
  void setPitch(VoiceId voice, float pitch) override { device().setPitch(voice, pitch); }
  void setLooping(VoiceId voice, bool loop) override { device().setLooping(voice, loop); }
  void play(VoiceId voice) override { device().play(voice); }
  void pause(VoiceId voice) override { device().pause(voice); }
  void stop(VoiceId voice) override { device().stop(voice); }
  VoiceState state(VoiceId voice) const override { return device().state(voice); }
  float offset(VoiceId voice) const override { return device().offset(voice); }
  void setOffset(VoiceId voice, float seconds) override { device().setOffset(voice, seconds); }
  void setListenerGain(float gain) override {
    if (opened()) device_->setListenerGain(gain);
    else
      listenerGain_ = gain;  // given to the device once it is open
  }
  // A frame that comes before the device has no voice to move on: it does not wait.
  void advance(float seconds) override {
    if (opened()) device_->advance(seconds);
  }

 private:
  /// True once the device is known, taking it from the thread when it has just finished.
  bool opened() const {
    if (!device_ && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) device();
    return device_ != nullptr;
  }
  AudioBackend& device() const {
    if (!device_) {
      device_ = opening_.get();
      if (!device_) {
        log::warning("audio: no sound device could be opened; sound is simulated");
        device_ = makeSimulatedBackend();
      }
      log::info("audio: " + device_->name());
      if (listenerGain_) device_->setListenerGain(*listenerGain_);
    }
    return *device_;
  }

  mutable std::future<std::unique_ptr<AudioBackend>> opening_;
  mutable std::unique_ptr<AudioBackend> device_;
  mutable std::optional<float> listenerGain_;
};

}  // namespace

std::unique_ptr<AudioBackend> openInBackground(std::function<std::unique_ptr<AudioBackend>()> open) {
  return std::make_unique<OpeningBackend>(std::move(open));
}

}  // namespace engine
