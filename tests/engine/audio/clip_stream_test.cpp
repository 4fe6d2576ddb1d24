/*
 * Checks that a clip read piece by piece gives the same samples as one decoded whole, that long
 * clips reach the device as streams and short ones as whole buffers, and that an OpenAL device can
 * play, loop, stop and seek a stream. The expected samples come from a formula instead of a second
 * decoder: the same ramp is written to the files and later compared with what is read. The files
 * live in one folder, made at first use and shared by the tests.
 */
#include "engine/audio/clip_stream.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "audio_fixture.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/backend.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Samples that differ frame to frame and channel to channel, so a piece out of place shows.
std::vector<int16_t> rampSamples(long frames, int channels) {
  std::vector<int16_t> samples(size_t(frames) * size_t(channels));
  // Samples are interleaved: frame 2 of channel 1 holds 2 * 7 + 1000 = 1014. The modulo keeps
  // values within 16 bits, and since 7 and 30000 share no factor, a channel repeats only after
  // 30000 frames, three times the length of the files compared.
  for (long f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c)
      samples[size_t(f) * size_t(channels) + size_t(c)] = int16_t((f * 7 + c * 1000) % 30000);
  return samples;
}

void writeWav(const fs::path& file, const std::vector<int16_t>& samples, int channels, int rate) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* sf = sf_open(file.string().c_str(), SFM_WRITE, &info);
  ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
  // libsndfile counts frames here, not samples: 20000 stereo samples are 10000 frames.
  sf_writef_short(sf, samples.data(), sf_count_t(samples.size() / size_t(channels)));
  sf_close(sf);
}

struct StreamFolder {
  // The process id keeps test processes running side by side out of each other's folder.
  fs::path root = fs::temp_directory_path() / ("bt_clip_stream_test_" + std::to_string(::getpid()));
  // At 8000 Hz this is 1.25 s, the length the device test below passes on and times itself by.
  static constexpr long kFrames = 10000;
  StreamFolder() {
    fs::create_directories(root / "sounds");
    writeWav(root / "mono.wav", rampSamples(kFrames, 1), 1, 8000);
    writeWav(root / "stereo.wav", rampSamples(kFrames, 2), 2, 8000);
    writeWav(root / "three.wav", rampSamples(kFrames, 3), 3, 8000);
    // Twelve seconds: long enough to be streamed.
    writeWav(root / "sounds/long.wav", rampSamples(12 * 8000, 1), 1, 8000);
    writeWav(root / "sounds/short.wav", rampSamples(8000, 1), 1, 8000);
  }
  ~StreamFolder() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};
StreamFolder& folder() {
  // Built on the first call and removed at process exit, so a run that needs no files makes none.
  static StreamFolder f;
  return f;
}

// What a decoded clip holds: the file's samples, a file wider than stereo mixed down to mono.
std::vector<int16_t> decodedSamples(const std::string& name) {
  const long frames = StreamFolder::kFrames;
  const int channels = name == "stereo.wav" ? 2 : name == "three.wav" ? 3 : 1;
  std::vector<int16_t> wide = rampSamples(frames, channels);
  if (channels <= 2) return wide;
  std::vector<int16_t> mono(static_cast<size_t>(frames));
  for (long f = 0; f < frames; ++f) {
    // An int, because three samples of up to 29999 would overflow 16 bits.
    int sum = 0;
    for (int c = 0; c < channels; ++c) sum += wide[size_t(f) * size_t(channels) + size_t(c)];
    // Frame 1 of three.wav holds 7, 1007 and 2007, which gives 3021 / 3 = 1007. The ramp's sums
    // divide evenly by 3, so the way a mix rounds cannot matter.
    mono[size_t(f)] = int16_t(sum / channels);
  }
  return mono;
}

TEST(ClipStream, ReadInPiecesGivesTheDecodedSamplesLoopingRoundAndStoppingAtTheEnd) {
  struct Case {
    const char* file;
    size_t piece;  // frames a read asks for
    long from;     // seek first
    bool loop;
    long total;  // frames read in all
  } cases[] = {
      {"mono.wav", 8192, 0, false, StreamFolder::kFrames},     // as the device's queue asks
      {"stereo.wav", 333, 0, false, StreamFolder::kFrames},    // pieces that do not divide it
      {"three.wav", 4096, 0, false, StreamFolder::kFrames},    // mixed down as when decoded
      {"mono.wav", 777, 9000, false, 1000},                    // from an offset to the end
      {"mono.wav", 8192, 0, true, 3 * StreamFolder::kFrames},  // round and round
      {"stereo.wav", 1000, 9500, true, 2500},                  // across the end into the start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " in pieces of " + std::to_string(c.piece) + " from " + std::to_string(c.from) +
                 (c.loop ? ", looping" : ""));
    std::string problem;
    auto stream = ClipStream::open((folder().root / c.file).string(), &problem);
    ASSERT_TRUE(stream) << problem;
    EXPECT_EQ(stream->frames(), StreamFolder::kFrames);
    EXPECT_EQ(stream->sampleRate(), 8000);
    const std::vector<int16_t> decoded = decodedSamples(c.file);
    // The channels the stream gives out, not those of the file: three.wav has to report 1 here for
    // the sizes below to agree.
    const int ch = stream->channels();
    ASSERT_EQ(decoded.size(), size_t(StreamFolder::kFrames) * size_t(ch));
    stream->seek(c.from);
    // Sizes are in samples while read() counts in frames, hence the factor ch.
    std::vector<int16_t> read, piece(c.piece * size_t(ch));
    while (long(read.size()) < c.total * ch) {
      const size_t n = stream->read(piece.data(), c.piece, c.loop);
      // Zero frames marks the end. It also keeps a stream that stops giving samples from holding
      // the test in this loop for good.
      if (n == 0) break;
      read.insert(read.end(), piece.begin(), piece.begin() + std::ptrdiff_t(n) * ch);
    }
    // Whole pieces can run past the total: 2500 frames in pieces of 1000 may come to 3000, and the
    // surplus is cut. min() keeps the resize from padding a short read with zeros, so the size
    // check after it still fails.
    read.resize(std::min(read.size(), size_t(c.total) * size_t(ch)));
    ASSERT_EQ(read.size(), size_t(c.total) * size_t(ch));
    for (size_t i = 0; i < read.size(); ++i) {
      // Wraps a looping read back to the file's start. For stereo from frame 9500 the first sample
      // is number 19000, and i = 1000 gives 20000 % 20000 = 0.
      const size_t at = (size_t(c.from) * size_t(ch) + i) % decoded.size();
      ASSERT_EQ(read[i], decoded[at]) << "sample " << i;
    }
    // The cases that do not loop all finish exactly at the file's end, 9000 + 1000 = 10000 for the
    // one with an offset, so one more read must give nothing.
    if (!c.loop) {
      EXPECT_EQ(stream->read(piece.data(), c.piece, false), 0u) << "past the end";
    }
  }
}

TEST(ClipStream, AFileThatIsNoSoundSaysWhy) {
  std::ofstream(folder().root / "broken.wav") << "not a sound";
  std::string problem;
  // Failure is a null stream with the reason written to the string.
  EXPECT_FALSE(ClipStream::open((folder().root / "broken.wav").string(), &problem));
  EXPECT_FALSE(problem.empty());
  EXPECT_FALSE(ClipStream::open((folder().root / "missing.wav").string(), &problem));
}

// A device that takes samples, remembering which clips came as streams and which whole.
class UploadRecorder final : public audio_testing::ForwardingBackend {
 public:
  explicit UploadRecorder(std::vector<std::string>& log) : ForwardingBackend(/*takesSamples=*/true), log_(log) {}
  AudioBufferId createBuffer(const PcmData& pcm, float seconds) override {
    log_.push_back("whole " + std::to_string(pcm.samples.size()));
    return ForwardingBackend::createBuffer(pcm, seconds);
  }
  AudioBufferId createStream(std::function<std::unique_ptr<ClipStream>()> open, float seconds) override {
    // Opens a stream of its own just to log the frame count, then passes the opener on. The opener
    // must therefore work more than once, with a new stream each time.
    auto stream = open();
    log_.push_back("stream " + std::to_string(stream ? stream->frames() : -1));
    return ForwardingBackend::createStream(std::move(open), seconds);
  }

 private:
  // Owned by the test, which declares it ahead of the world so that it outlives this device.
  std::vector<std::string>& log_;
};

TEST(ClipStream, ALongClipGoesToTheDeviceAsAStreamAndAShortOneWhole) {
  log::setQuiet(true);
  std::vector<std::string> uploads;
  World world{WorldConfig{folder().root.string(), "", 1}};
  Audio& audio = world.addService(
      std::make_unique<Audio>(world.clock(), world.resources(), std::make_unique<UploadRecorder>(uploads)));
  const ClipRef longClip = audio.clip("sounds/long");
  // Asking for the length decodes the clip at once, before the short one is requested; that fixes
  // the order of the uploads compared below.
  EXPECT_FLOAT_EQ(longClip->length(), 12);
  const ClipRef shortClip = audio.clip("sounds/short");
  EXPECT_FLOAT_EQ(shortClip->length(), 1);
  // Twelve seconds at 8000 Hz are 96000 frames; the short clip is mono, so its 8000 samples are
  // 8000 frames.
  EXPECT_EQ(uploads, (std::vector<std::string>{"stream 96000", "whole 8000"}));
  auto& s = world.createObject("music").addComponent<AudioSource>();
  s.setClip(longClip);
  s.play();
  auto seconds = [&](int n) {
    // Eight steps of 1/8 s make one second.
    for (int i = 0; i < 8 * n; ++i) world.step(0.125f);
  };
  seconds(6);
  EXPECT_TRUE(s.isPlaying());
  // Thirteen seconds in all, past the end of the 12 s clip.
  seconds(7);
  EXPECT_FALSE(s.isPlaying());
}

// The sound device itself (CTest sets ALSOFT_DRIVERS=null): a streamed clip plays, loops on,
// ends by itself when it does not loop, and stops and rewinds when told.
TEST(ClipStream, TheDevicePlaysAStreamedClipLoopsItAndStopsIt) {
  log::setQuiet(true);
  quietSoundLibraries();
  std::unique_ptr<AudioBackend> device = openOpenAlBackend();
  if (!device) GTEST_SKIP() << "no OpenAL device opens here";
  const std::string file = (folder().root / "mono.wav").string();  // 1.25 s
  // The lambda holds its own copy of the path, so the device can call it whenever it needs a
  // stream.
  const AudioBufferId clip = device->createStream([file] { return ClipStream::open(file); }, 1.25f);
  ASSERT_NE(clip, 0u);
  struct Case {
    bool loop;
    VoiceState after;  // once the clip's length has gone by twice
  } cases[] = {{false, VoiceState::Stopped}, {true, VoiceState::Playing}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loop ? "looping" : "once");
    const VoiceId voice = device->createVoice();
    ASSERT_NE(voice, 0u);
    device->setBuffer(voice, clip);
    device->setLooping(voice, c.loop);
    device->play(voice);
    EXPECT_EQ(device->state(voice), VoiceState::Playing);
    // Slightly more than two lengths of the clip, 2 * 1.25 = 2.5 s.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2600);
    while (std::chrono::steady_clock::now() < until) {
      device->advance(0.01f);
      // An OpenAL device plays in real time, so the test has to wait for it and cannot simply step
      // a clock as with the simulated one.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(device->state(voice), c.after);
    if (c.loop) {
      // After about 2.6 s the offset must have wrapped; a running total would fail the upper
      // bound.
      const float at = device->offset(voice);
      EXPECT_GE(at, 0);
      EXPECT_LT(at, 1.25f) << "a looping clip's offset stays inside it";
    }
    device->stop(voice);
    EXPECT_EQ(device->state(voice), VoiceState::Stopped);
    EXPECT_FLOAT_EQ(device->offset(voice), 0);
    // Set while stopped, the offset has to survive until play(). The check is for at least 0.5
    // because the device may already have moved on.
    device->setOffset(voice, 0.5f);
    device->play(voice);
    EXPECT_EQ(device->state(voice), VoiceState::Playing);
    EXPECT_GE(device->offset(voice), 0.5f);
    device->pause(voice);
    EXPECT_EQ(device->state(voice), VoiceState::Paused);
    device->destroyVoice(voice);
  }
  // Both rounds play this one buffer, so it goes only after the last voice is destroyed.
  device->destroyBuffer(clip);
}

}  // namespace
