// The German-only voice-line rule and the random voice-line draw.
#include "audio/voice_line.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/random/random.hpp"
#include "engine/scene/world.hpp"
#include "locale/language.hpp"

namespace game {
namespace {

// The clips come after the audio service because members are built in the order they are declared,
// and both are fetched through it.
struct VoiceLineTest : ::testing::Test {
  engine::World world;
  engine::Audio& audio = world.addService(
      std::make_unique<engine::Audio>(world.clock(), world.resources(), engine::AudioConfig{true}));
  engine::ClipRef voice = audio.clip("sounds/vo_de_fall_1");
  engine::ClipRef plain = audio.clip("sounds/brick_fail");
};

TEST_F(VoiceLineTest, OnlyGermanSpeaks) {
  struct Case {
    const char* language;
    bool speaks;
  };
  for (const Case c : {Case{"de", true}, Case{"en", false}, Case{"fr", false}, Case{"DE", false}}) {
    Language::Of(world).SetCurrent(c.language);  // "DE" is not a supported code and becomes "en"
    const Language& language = Language::Of(world);
    EXPECT_EQ(VoiceLine::Speaks(language), c.speaks) << c.language;
    EXPECT_EQ(VoiceLine::Choose(language, voice, plain), c.speaks ? voice : plain) << c.language;
    // With no plain clip, the other languages get null, which means nothing to play.
    EXPECT_EQ(VoiceLine::Choose(language, voice, nullptr), c.speaks ? voice : nullptr) << c.language;
  }
}

TEST_F(VoiceLineTest, PlayPutsTheClipOnTheSourceAndNothingLeavesItAlone) {
  auto& source = world.createObject("speaker").addComponent<engine::AudioSource>();
  // A null clip is refused with false, and the source is not started.
  EXPECT_FALSE(VoiceLine::Play(source, nullptr));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(VoiceLine::Play(source, voice));
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.clip(), voice);
}

TEST_F(VoiceLineTest, DrawAvoidsTheLastLineWhenAsked) {
  // A fixed seed gives the same draws on every run.
  engine::Random random(3);
  VoiceLines lines({voice, plain, audio.clip("sounds/vo_de_fall_2")});
  // Starts as null, so the first comparison also shows that a draw gives a real clip.
  engine::ClipRef last;
  // With three lines, free draws would repeat about one time in three, so a hundred would hardly
  // pass by luck.
  for (int i = 0; i < 100; ++i) {
    const engine::ClipRef next = lines.Draw(random, true);
    ASSERT_NE(next, last);
    last = next;
  }
  VoiceLines one({voice});
  // With a single line the rule gives way and the line repeats, as there is no other to draw.
  EXPECT_EQ(one.Draw(random, true), voice);
  EXPECT_EQ(one.Draw(random, true), voice);
  EXPECT_EQ(VoiceLines{}.Draw(random), nullptr);
}

}  // namespace
}  // namespace game
