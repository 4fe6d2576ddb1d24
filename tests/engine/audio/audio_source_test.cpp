/*
 * Checks when a source counts as playing and where its position stands, through play, delay,
 * pause, stop, looping, deactivation and destruction. Time moves only through frames() or world
 * steps of 1/8 s, so the 0.5 s clip set by the fixtures lasts exactly four frames at pitch 1 and
 * each expectation can be counted in frames. The tests on DeviceAudioTest, whose decodes are held
 * back, cover a start that has to wait for its clip.
 */
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include "audio_fixture.hpp"
#include "engine/core/log.hpp"

using namespace engine;
using audio_testing::AudioTest;
using audio_testing::DeviceAudioTest;
using audio_testing::kFrame;

namespace {

TEST_F(AudioTest, PlayStartsAtOnce) {
  EXPECT_FALSE(source.isPlaying());
  source.play();
  EXPECT_TRUE(source.isPlaying());
  frames(1);
  EXPECT_FLOAT_EQ(source.time(), kFrame);
}

TEST_F(AudioTest, StopsAfterClipLengthOverPitch) {
  struct Case {
    float pitch;
    // The last frame count at which the source still plays; one more ends it. At pitch 2 the clip
    // takes 0.25 s, two frames, so it plays after 1; at pitch 0.5 it takes 1 s, eight frames, so
    // it plays after 7.
    int framesPlaying;
  };  // 0.5 s clip in 1/8 s frames
  for (const Case c : {Case{1, 3}, Case{2, 1}, Case{0.5f, 7}}) {
    SCOPED_TRACE(c.pitch);
    source.setPitch(c.pitch);
    source.play();
    frames(c.framesPlaying);
    EXPECT_TRUE(source.isPlaying());
    frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0);
  }
}

TEST_F(AudioTest, LoopKeepsPlayingAndWraps) {
  source.setLoop(true);
  source.play();
  frames(5);  // 0.625 s into a 0.5 s clip
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.125f);
  // Ending the loop lets the current round finish: from 0.125 s, three frames reach 0.5 s and the
  // source stops.
  source.setLoop(false);
  frames(3);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PlayDelayedStartsLaterAndCountsAsPlaying) {
  source.playDelayed(0.25f);
  EXPECT_TRUE(source.isPlaying());
  frames(2);  // the delay runs out; the clip starts here
  EXPECT_FLOAT_EQ(source.time(), 0);
  frames(1);
  EXPECT_FLOAT_EQ(source.time(), kFrame);
  // With the frame before, these make up the four frames of the clip; the delay has taken nothing
  // from it.
  frames(3);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PauseHoldsThePositionAndUnPauseResumes) {
  source.play();
  frames(1);
  source.pause();
  EXPECT_FALSE(source.isPlaying());
  // Enough frames to finish the clip if the pause did not hold it.
  frames(4);
  EXPECT_FLOAT_EQ(source.time(), kFrame);
  source.unPause();
  EXPECT_TRUE(source.isPlaying());
  frames(1);
  EXPECT_FLOAT_EQ(source.time(), 2 * kFrame);
}

TEST_F(AudioTest, PauseAlsoHoldsADelayedStart) {
  source.playDelayed(0.25f);
  source.pause();
  // Twice the delay goes by while paused, yet the whole 0.25 s is still to run after unPause().
  frames(4);
  EXPECT_FALSE(source.isPlaying());
  source.unPause();
  frames(2);
  EXPECT_FLOAT_EQ(source.time(), 0);  // started only now
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, StopEndsAndRewinds) {
  source.play();
  frames(2);
  source.stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0);
  source.playDelayed(1);
  source.stop();
  // A start that was not cancelled would show here: the delay ends at frame 8, and at frame 10 the
  // clip would be 0.25 s in and still playing.
  frames(10);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PlayAgainRestartsFromTheBeginning) {
  source.play();
  frames(2);
  source.play();
  frames(1);
  // Without the restart the position would be three frames in, 0.375 s.
  EXPECT_FLOAT_EQ(source.time(), kFrame);
}

TEST_F(AudioTest, VolumeIsClampedAndPitchStored) {
  struct Case {
    float set, read;
  };
  // Volume is held within 0 to 1: 1.5 reads back as 1 and -1 as 0.
  for (const Case c : {Case{0.3f, 0.3f}, Case{1.5f, 1}, Case{-1, 0}}) {
    source.setVolume(c.set);
    EXPECT_FLOAT_EQ(source.volume(), c.read);
  }
  source.setPitch(1.7f);
  EXPECT_FLOAT_EQ(source.pitch(), 1.7f);
}

TEST_F(AudioTest, DeactivationPausesAndReactivationResumes) {
  source.play();
  frames(1);
  object.setActive(false);
  EXPECT_FALSE(source.isPlaying());
  frames(3);
  object.setActive(true);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), kFrame);
}

// A pause by hand and one by deactivation are kept apart: reactivation resumes only the second.
TEST_F(AudioTest, PausedByHandStaysPausedThroughReactivation) {
  source.play();
  source.pause();
  object.setActive(false);
  object.setActive(true);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, InactiveSourceDoesNotPlay) {
  object.setActive(false);
  source.play();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsWheneverItBecomesActive) {
  GameObject& music = world.createObject("music");
  // Inactive before the source is added, so that the clip and playOnAwake are set by the time it
  // first becomes active.
  music.setActive(false);
  auto& s = music.addComponent<AudioSource>();
  s.setClip(audio.clip("sounds/half"));
  s.playOnAwake = true;
  EXPECT_FALSE(s.isPlaying());
  music.setActive(true);
  EXPECT_TRUE(s.isPlaying());
  // Moves the position off 0; otherwise a resume and a new start would look the same below.
  frames(1);
  music.setActive(false);
  music.setActive(true);
  EXPECT_FLOAT_EQ(s.time(), 0);  // afresh
}

TEST_F(AudioTest, DestroyedSourceStopsAndFreesItsVoice) {
  source.play();
  // The fixture's source reference dangles from here on and must not be used again.
  world.destroyNow(object);
  frames(1);  // the service must not touch the gone source
  GameObject& other = world.createObject("other");
  auto& s = other.addComponent<AudioSource>();
  s.setClip(audio.clip("sounds/half"));
  s.play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0);  // the reused voice starts clean
}

TEST_F(DeviceAudioTest, AClipStillDecodingCountsAsPlayingAndStartsOnceOnTheDevice) {
  source.play();
  EXPECT_TRUE(source.isPlaying());
  frames(2);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0) << "nothing sounds before the clip is there";
  runDecodes();
  frames(1);  // on the device at this frame's start, and started there
  EXPECT_TRUE(source.isPlaying());
  // The frame that started the clip did not move its position, so this is the first one to count.
  frames(1);
  EXPECT_FLOAT_EQ(source.time(), kFrame);
  frames(4);  // the whole 0.5 s clip, from its own start
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(DeviceAudioTest, AStartWaitingForItsClipKeepsWhatIsAskedOfItMeanwhile) {
  struct Case {
    const char* what;
    std::function<void(AudioSource&)> meanwhile;
    bool plays;
  };
  const Case cases[] = {
      {"stopped", [](AudioSource& s) { s.stop(); }, false},
      {"paused and resumed",
       [](AudioSource& s) {
         s.pause();
         s.unPause();
       },
       true},
      {"paused", [](AudioSource& s) { s.pause(); }, false},
      {"given another clip", [](AudioSource& s) { s.setClip(nullptr); }, false},
      {"delayed instead", [](AudioSource& s) { s.playDelayed(2 * kFrame); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has its own world and job list, so a start left waiting by one cannot reach the
    // next.
    World w{WorldConfig{folder.root.string(), "", 1}};
    std::vector<std::function<void()>> held;
    w.addService(std::make_unique<Audio>(w.clock(), w.resources(), makeSimulatedBackend(true),
                                         [&](std::function<void()> job) { held.push_back(std::move(job)); }));
    auto& s = w.createObject("speaker").addComponent<AudioSource>();
    s.setClip(w.findService<Audio>()->clip("sounds/half"));
    s.play();
    c.meanwhile(s);
    for (auto& job : held) job();
    // Three frames are the fewest that suit every case: the delayed start uses two for its delay
    // and needs a third to move past 0.
    for (int i = 0; i < 3; ++i) w.step(kFrame);
    EXPECT_EQ(s.isPlaying(), c.plays);
    // A source waiting for its clip also counts as playing, so only a position above 0 shows that
    // it really started.
    EXPECT_EQ(s.time() > 0, c.plays);
  }
}

TEST(AudioWithoutServiceTest, SourceLogsAndStaysSilent) {
  LogCapture capture;
  World world;
  auto& s = world.createObject("lonely").addComponent<AudioSource>();
  s.play();
  s.playDelayed(1);
  EXPECT_FALSE(s.isPlaying());
  // Two calls without a service, but a single error.
  EXPECT_EQ(capture.countLevel(LogLevel::Error), 1);
}

}  // namespace
