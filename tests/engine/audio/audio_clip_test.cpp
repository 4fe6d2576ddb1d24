/*
 * Checks how a clip asked for by path is found, cached, decoded and given to the device, and what
 * a missing, damaged or abandoned one does instead. Tests on AudioTest use the headless service;
 * those on DeviceAudioTest hold each decode job back, so the test decides when it runs. There a
 * clip goes through three steps: clip() queues a job, runDecodes() decodes, and the next frame
 * hands the samples over. Asking for the length cuts that path short by decoding at once.
 */
#include "engine/audio/audio_clip.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "audio_fixture.hpp"
#include "engine/core/log.hpp"
#include "support/named_pipe.hpp"

using namespace engine;
using audio_testing::AudioTest;
using audio_testing::DeviceAudioTest;
using audio_testing::kFrame;

namespace {

TEST_F(AudioTest, MissingClipWarnsOnceAndNeverPlays) {
  LogCapture capture;
  ClipRef missing = audio.clip("sounds/nothing_here");
  // The second request gets the same clip object back, so a failed lookup is remembered too and
  // the count below stays at 1.
  EXPECT_EQ(audio.clip("sounds/nothing_here"), missing);
  EXPECT_EQ(capture.countLevel(LogLevel::Warning), 1);
  // A missing clip is an empty object rather than null; the next line dereferences it, hence
  // ASSERT.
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
  // The fixture's constructor has already asked for this clip, so equality here means the cached
  // one came back.
  EXPECT_EQ(audio.clip("sounds/half"), source.clip());
  // both.ogg lasts 0.25 s and both.wav 0.5 s, so the length tells which file was picked.
  EXPECT_NEAR(audio.clip("sounds/both")->length(), 0.25f, 0.01f);
  EXPECT_FLOAT_EQ(audio.clip("sounds/half")->length(), 0.5f);
  EXPECT_FLOAT_EQ(audio.clip("sounds/half.wav")->length(), 0.5f);  // a path with its extension
}

TEST_F(AudioTest, ShippedClipsDecode) {
  // A second service is needed because the fixture's own one reads the temporary folder of made
  // clips.
  Audio shipped(world.clock(), Resources(BT_ASSETS_DIR), AudioConfig{true});
  EXPECT_FALSE(shipped.clip("sounds/click")->empty());
  EXPECT_GT(shipped.clip("sounds/click")->length(), 0);
}

TEST_F(DeviceAudioTest, AClipDecodesInTheBackgroundAndReachesTheDeviceAtTheNextFrame) {
  ClipRef clip = audio.clip("sounds/half");
  EXPECT_EQ(clip, source.clip());
  EXPECT_FALSE(clip->ready());
  // One job, not two: the fixture and this test asked for the same cached clip.
  EXPECT_EQ(audio.clips().pending(), 1u);
  runDecodes();
  EXPECT_FALSE(clip->ready()) << "decoded, but handed to the device only on the main thread";
  frames(1);
  EXPECT_TRUE(clip->ready());
  EXPECT_EQ(audio.clips().pending(), 0u);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_NE(clip->buffer(), 0u);
}

TEST_F(DeviceAudioTest, AClipNeededAtOnceIsDecodedThereAndItsQueuedDecodeDoesNothing) {
  ClipRef clip = audio.clip("sounds/both");
  EXPECT_NEAR(clip->length(), 0.25f, 0.01f);  // no worker has run: decoded on this thread
  EXPECT_TRUE(clip->ready());
  // The job queued by clip() is still held at this point. Running it late must not replace the
  // buffer the source may already be using, so the id is compared afterwards.
  const AudioBufferId buffer = clip->buffer();
  runDecodes();
  frames(1);
  EXPECT_EQ(clip->buffer(), buffer);
  EXPECT_FALSE(clip->empty());
}

TEST_F(DeviceAudioTest, AnUnreadableFileWarnsOnceWhenDecodedAndStaysSilent) {
  LogCapture capture;
  source.setClip(audio.clip("sounds/broken"));
  EXPECT_EQ(capture.countLevel(LogLevel::Warning), 0) << "the file is there; only decoding tells";
  source.play();
  runDecodes();
  // The first frame takes in the failed decode; the second gives a repeated warning the chance to
  // show.
  frames(2);
  EXPECT_EQ(capture.countLevel(LogLevel::Warning), 1);
  EXPECT_TRUE(source.clip()->empty());
  EXPECT_FALSE(source.isPlaying());
}

// A copy interrupted near its end leaves an Ogg file whose length libsndfile cannot tell (it
// gives the largest count there is); one cut early leaves a broken header. Both are silent
// with a warning, on a device and headless alike, rather than sizing a buffer from the header.
TEST(DamagedClips, AClipCutShortWarnsAndIsSilentOnADeviceAndHeadless) {
  const auto& folder = AudioTest::folder;
  for (const char* clip : {"sounds/music_cut_99", "sounds/click_cut_99", "sounds/click_cut_30", "sounds/click_cut_3"}) {
    for (const bool device : {true, false}) {
      SCOPED_TRACE(std::string(clip) + (device ? " on a device" : " headless"));
      // A new world and service for each round, so no clip cached by the round before can hide the
      // warning.
      World world{WorldConfig{folder.root.string(), "", 1}};
      Audio& audio = world.addService(
          std::make_unique<Audio>(world.clock(), world.resources(), makeSimulatedBackend(device)));
      LogCapture capture;
      ClipRef cut = audio.clip(clip);
      EXPECT_TRUE(cut->empty());
      EXPECT_EQ(cut->length(), 0.0f);
      EXPECT_EQ(capture.countLevel(LogLevel::Warning), 1);
      EXPECT_TRUE(capture.contains("plays silently"));
    }
  }
}

TEST(DamagedClips, ANamedPipeInPlaceOfASoundIsNeverOpenedAndSaidSo) {
  const auto& folder = AudioTest::folder;
  const std::filesystem::path pipe = folder.root / "sounds/piped.ogg";
  std::filesystem::remove(pipe);
  // Opening a pipe to read normally blocks until someone opens it to write, so a service that
  // opened this one would hang.
  ASSERT_TRUE(test::makeNamedPipe(pipe));
  World world{WorldConfig{folder.root.string(), "", 1}};
  Audio& audio = world.addService(
      std::make_unique<Audio>(world.clock(), world.resources(), makeSimulatedBackend(true)));
  LogCapture capture;
  ClipRef clip;
  // Both the lookup and empty() run inside the check, since either step could be the one to open
  // the file.
  EXPECT_TRUE(test::returnsWithoutAWriter(pipe, [&] {
    clip = audio.clip("sounds/piped");
    EXPECT_TRUE(clip->empty());
  }));
  EXPECT_TRUE(capture.contains("\"sounds/piped.ogg\" cannot be read: it is not a regular file"))
      << capture.lines().back().text;
  // The folder is shared by the tests of this process, so the pipe must not stay behind.
  std::filesystem::remove(pipe);
}

TEST_F(AudioTest, ClipsLeftDecodingWhenTheServiceGoesAreSilentAndTheirDecodesHarmless) {
  std::vector<std::function<void()>> held;
  ClipRef clip;
  {
    // The jobs are moved into a list that outlives this inner scope, so they can still run once
    // the service is destroyed.
    Audio device(world.clock(), world.resources(), makeSimulatedBackend(true),
                 [&](std::function<void()> job) { held.push_back(std::move(job)); });
    clip = device.clip("sounds/half");
  }
  for (auto& job : held) job();
  // Ready and yet empty: the clip counts as settled, so nothing goes on waiting for it.
  EXPECT_TRUE(clip->ready());
  EXPECT_TRUE(clip->empty());
}

TEST_F(AudioTest, TheWorkerThreadsDecodeEveryShippedClip) {
  Audio device(world.clock(), Resources(BT_ASSETS_DIR), makeSimulatedBackend(true));
  std::vector<ClipRef> clips;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(BT_ASSETS_DIR) / "sounds"))
    if (e.path().extension() == ".ogg") clips.push_back(device.clip("sounds/" + e.path().stem().string()));
  // Without this an empty folder would pass with nothing checked.
  ASSERT_GT(clips.size(), 10u);
  // Every other clip is asked for at once, racing the workers for it; the rest arrive.
  for (size_t i = 0; i < clips.size(); i += 2) EXPECT_GT(clips[i]->length(), 0) << clips[i]->name();
  // Frames until the workers are done, however busy the machine: a minute at most.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  // This service was not added to the world, so no world step drives it: the loop calls
  // beginFrame() itself to take in finished decodes and bring pending() down.
  while (device.clips().pending() > 0 && std::chrono::steady_clock::now() < giveUp) {
    device.beginFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Should the minute run out first, the clips that never arrived are named here.
  for (const ClipRef& clip : clips) {
    EXPECT_TRUE(clip->ready()) << clip->name();
    EXPECT_FALSE(clip->empty()) << clip->name();
  }
}

}  // namespace
