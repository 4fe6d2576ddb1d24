#include "engine/audio/audio_clip.hpp"

#include <gtest/gtest.h>

#include "audio_fixture.hpp"
#include "engine/core/log.hpp"

using namespace engine;
using audio_testing::AudioTest;
using audio_testing::kFrame;

namespace {

TEST_F(AudioTest, MissingClipWarnsOnceAndNeverPlays) {
  LogCapture capture;
  ClipRef missing = audio.clip("sounds/nothing_here");
  EXPECT_EQ(audio.clip("sounds/nothing_here"), missing);
  EXPECT_EQ(capture.countLevel(LogLevel::Warning), 1);
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->empty());
  source.setClip(missing);
  source.play();
  EXPECT_FALSE(source.isPlaying());
  source.playDelayed(0.5f);
  EXPECT_FALSE(source.isPlaying());
  source.setClip(nullptr);
  source.play();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PathsOutsideTheResourcesAreMissing) {
  LogCapture capture;
  EXPECT_TRUE(audio.clip("../sounds/half")->empty());
}

TEST_F(AudioTest, ClipsAreCachedAndOggComesBeforeWav) {
  EXPECT_EQ(audio.clip("sounds/half"), source.clip());
  EXPECT_NEAR(audio.clip("sounds/both")->length(), 0.25f, 0.01f);
  EXPECT_FLOAT_EQ(audio.clip("sounds/half")->length(), 0.5f);
  EXPECT_FLOAT_EQ(audio.clip("sounds/half.wav")->length(), 0.5f);  // a path with its extension
}

TEST_F(AudioTest, ShippedClipsDecode) {
  Audio shipped(world.clock(), Resources(BT_ASSETS_DIR), AudioConfig{true});
  EXPECT_FALSE(shipped.clip("sounds/click")->empty());
  EXPECT_GT(shipped.clip("sounds/click")->length(), 0);
}

}  // namespace
