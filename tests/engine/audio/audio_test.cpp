#include "engine/audio/audio.hpp"

#include <gtest/gtest.h>

#include <iostream>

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
