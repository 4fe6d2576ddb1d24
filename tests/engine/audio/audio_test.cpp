#include "engine/audio/audio.hpp"

#include <gtest/gtest.h>

#include <iostream>
#include <thread>

#include "audio_fixture.hpp"
#include "engine/core/log.hpp"

using namespace engine;
using audio_testing::AudioTest;
using audio_testing::kFrame;

namespace {

TEST_F(AudioTest, HeadlessIsSimulated) {
  EXPECT_TRUE(audio.simulated());
  EXPECT_EQ(audio.backendName(), "simulated");
}

TEST_F(AudioTest, ListenerVolumeIsGlobalAndClamped) {
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 1);
  audio.setListenerVolume(0);
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 0);
  source.play();
  EXPECT_TRUE(source.isPlaying());  // silence is not stopping
  audio.setListenerVolume(3);
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 1);
}

// CTest sets ALSOFT_DRIVERS=null: a device may open with no sound card, or none opens and the
// service falls back to simulating. Either way nothing fails.
TEST(AudioDeviceTest, OpensOpenAlOrFallsBack) {
  World world;
  Audio& audio = world.addService(std::make_unique<Audio>(world.clock(), world.resources()));
  EXPECT_FALSE(audio.backendName().empty()) << audio.backendName();
  std::cerr << "audio backend: " << audio.backendName() << "\n";
  auto& s = world.createObject("speaker").addComponent<AudioSource>();
  s.setClip(audio.clip("sounds/click"));
  EXPECT_FALSE(s.clip()->empty());
  s.setVolume(0.5f);
  s.setPitch(1.2f);
  s.play();
  audio.setListenerVolume(0.5f);
  for (int i = 0; i < 3; ++i) world.step(1.0f / 60);
  s.pause();
  s.unPause();
  s.stop();
  EXPECT_FALSE(s.isPlaying());
}

}  // namespace

// The window's sound device opens on a thread of its own while the game starts; whatever it
// gives, or the simulated device when it gives none, plays every call.
TEST(OpeningBackendTest, TheDeviceOpenedOnItsThreadOrTheSimulatedOnePlays) {
  log::setQuiet(true);
  struct Case {
    const char* what;
    bool opens;
  };
  for (const Case c : {Case{"a device opens", true}, Case{"none opens", false}}) {
    SCOPED_TRACE(c.what);
    std::thread::id openedOn;
    auto backend = openInBackground([&]() -> std::unique_ptr<AudioBackend> {
      openedOn = std::this_thread::get_id();
      return c.opens ? makeSimulatedBackend(true) : nullptr;
    });
    backend->setListenerGain(0.5f);  // before it is open
    const AudioBufferId buffer = backend->createBuffer(PcmData{{0, 0}, 1, 44100}, 1.0f);
    const VoiceId voice = backend->createVoice();
    EXPECT_NE(openedOn, std::this_thread::get_id());
    ASSERT_NE(buffer, 0u);
    ASSERT_NE(voice, 0u);
    backend->setBuffer(voice, buffer);
    backend->play(voice);
    EXPECT_EQ(backend->state(voice), VoiceState::Playing);
    backend->advance(2.0f);
    EXPECT_EQ(backend->state(voice), VoiceState::Stopped);
    EXPECT_EQ(backend->wantsSamples(), c.opens);
  }
}
