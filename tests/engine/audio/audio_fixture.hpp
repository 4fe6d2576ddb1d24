// A world with a simulated Audio service, a resource folder of made clips and one source.
#pragma once

#include <gtest/gtest.h>
#include <sndfile.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/backend.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

namespace audio_testing {

using namespace engine;

// Writes a silent clip of `seconds` at 8000 Hz.
inline void writeClip(const std::filesystem::path& file, double seconds, int format) {
  SF_INFO info{};
  info.samplerate = 8000;
  info.channels = 1;
  info.format = format;
  SNDFILE* sf = sf_open(file.string().c_str(), SFM_WRITE, &info);
  ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
  std::vector<short> samples(size_t(seconds * 8000), 0);
  sf_writef_short(sf, samples.data(), sf_count_t(samples.size()));
  sf_close(sf);
}

// The first `percent` of a shipped clip: an interrupted copy.
inline void writeCutShort(const std::filesystem::path& file, const std::string& shipped, int percent) {
  std::ifstream in(std::filesystem::path(BT_ASSETS_DIR) / "sounds" / shipped, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty()) << shipped;
  std::ofstream(file, std::ios::binary) << bytes.substr(0, bytes.size() * size_t(percent) / 100);
}

// A resource folder of made clips, one per test process, removed when the process ends.
struct ClipFolder {
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("bt_audio_test_" + std::to_string(::getpid()));
  ClipFolder() {
    std::filesystem::create_directories(root / "sounds");
    writeClip(root / "sounds/half.wav", 0.5, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    writeClip(root / "sounds/both.wav", 0.5, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    writeClip(root / "sounds/both.ogg", 0.25, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    std::ofstream(root / "sounds/broken.ogg") << "not a sound";
    writeCutShort(root / "sounds/music_cut_99.ogg", "music_main.ogg", 99);
    writeCutShort(root / "sounds/click_cut_99.ogg", "click.ogg", 99);
    writeCutShort(root / "sounds/click_cut_30.ogg", "click.ogg", 30);
    writeCutShort(root / "sounds/click_cut_3.ogg", "click.ogg", 3);
  }
  ~ClipFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
};

// Frames of 1/8 s, exact in binary, so clip ends fall on known frames.
constexpr float kFrame = 0.125f;

struct AudioTest : ::testing::Test {
  static inline ClipFolder folder;
  World world{WorldConfig{folder.root.string(), "", 1}};
  Audio& audio = world.addService(std::make_unique<Audio>(world.clock(), world.resources(), AudioConfig{true}));
  GameObject& object = world.createObject("speaker");
  AudioSource& source = object.addComponent<AudioSource>();

  AudioTest() { source.setClip(audio.clip("sounds/half")); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
};

// Sound as a device has it (the service hands it samples and never waits for a decode), with
// the decodes held back until the test runs them.
struct DeviceAudioTest : ::testing::Test {
  static inline ClipFolder folder;
  std::vector<std::function<void()>> heldDecodes;
  World world{WorldConfig{folder.root.string(), "", 1}};
  Audio& audio = world.addService(
      std::make_unique<Audio>(world.clock(), world.resources(), makeSimulatedBackend(true),
                              [this](std::function<void()> job) { heldDecodes.push_back(std::move(job)); }));
  GameObject& object = world.createObject("speaker");
  AudioSource& source = object.addComponent<AudioSource>();

  DeviceAudioTest() { source.setClip(audio.clip("sounds/half")); }
  void runDecodes() {
    for (auto& job : std::exchange(heldDecodes, {})) job();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
};

/// A device that passes every call on to the simulated one; a test's recorder overrides the
/// calls it remembers and passes them on too.
class ForwardingBackend : public AudioBackend {
 public:
  explicit ForwardingBackend(bool takesSamples = false) : inner_(makeSimulatedBackend(takesSamples)) {}
  std::string name() const override { return inner_->name(); }
  bool wantsSamples() const override { return inner_->wantsSamples(); }
  AudioBufferId createBuffer(const PcmData& pcm, float seconds) override { return inner_->createBuffer(pcm, seconds); }
  AudioBufferId createStream(std::function<std::unique_ptr<ClipStream>()> open, float seconds) override {
    return inner_->createStream(std::move(open), seconds);
  }
  void destroyBuffer(AudioBufferId buffer) override { inner_->destroyBuffer(buffer); }
  VoiceId createVoice() override { return inner_->createVoice(); }
  void destroyVoice(VoiceId voice) override { inner_->destroyVoice(voice); }
  void setBuffer(VoiceId voice, AudioBufferId buffer) override { inner_->setBuffer(voice, buffer); }
  void setGain(VoiceId voice, float gain) override { inner_->setGain(voice, gain); }
  void setPitch(VoiceId voice, float pitch) override { inner_->setPitch(voice, pitch); }
  void setLooping(VoiceId voice, bool loop) override { inner_->setLooping(voice, loop); }
  void play(VoiceId voice) override { inner_->play(voice); }
  void pause(VoiceId voice) override { inner_->pause(voice); }
  void stop(VoiceId voice) override { inner_->stop(voice); }
  VoiceState state(VoiceId voice) const override { return inner_->state(voice); }
  float offset(VoiceId voice) const override { return inner_->offset(voice); }
  void setOffset(VoiceId voice, float seconds) override { inner_->setOffset(voice, seconds); }
  void setListenerGain(float gain) override { inner_->setListenerGain(gain); }
  void advance(float seconds) override { inner_->advance(seconds); }

 private:
  std::unique_ptr<AudioBackend> inner_;
};

}  // namespace audio_testing
