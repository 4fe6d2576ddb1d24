// A session recorded with --record plays again exactly: the monkey plays and records, and the
// recording replayed headless with the same seed gives the same events at the same times, twice
// over; also when the recorded frames had the uneven lengths of a window.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "bot/monkey.hpp"
#include "support/game_harness.hpp"

namespace {

std::string eventLog(const test::GameHarness& h) {
  std::ostringstream out;
  for (const auto& e : h.events()) out << e.time << ' ' << e.name << ' ' << e.text << ' ' << e.integer << '\n';
  return out.str();
}

constexpr uint64_t kSeed = 11;

std::string replay(const std::string& recording, double seconds) {
  std::ifstream in(recording);
  std::stringstream text;
  text << in.rdbuf();
  engine::ScriptError error;
  auto script = engine::parseScript(text.str(), &error);
  EXPECT_TRUE(script) << error.message;
  test::HarnessOptions options;
  options.seed = kSeed;
  options.script = std::move(script);
  test::GameHarness h(options);
  h.seconds(seconds);
  return eventLog(h);
}

struct Recorded {
  std::string log;
  double seconds = 0;
};

Recorded recordMonkey(const std::string& recording, std::function<float()> frameLengths = {}) {
  test::HarnessOptions options;
  options.seed = kSeed;
  options.recordPath = recording;
  options.frameLengths = std::move(frameLengths);
  test::GameHarness h(options);
  const auto monkey = bot::attachMonkey(h.app(), {.inputs = 400, .seed = kSeed});
  EXPECT_TRUE(h.runUntil([&] { return monkey->finished; }, 3000));
  return {eventLog(h), h.app().time()};
}

std::string recordingPath() {
  return (std::filesystem::temp_directory_path() / ("bt-replay-" + std::to_string(::getpid()) + ".txt")).string();
}

TEST(Replay, ARecordedMonkeySessionPlaysAgainEventForEvent) {
  const std::string recording = recordingPath();
  const auto [original, seconds] = recordMonkey(recording);
  EXPECT_GT(std::count(original.begin(), original.end(), '\n'), 10) << "the monkey reached nothing";

  const std::string first = replay(recording, seconds);
  EXPECT_EQ(first, original);
  EXPECT_EQ(replay(recording, seconds), first);  // the same seed and script, the same log
  std::filesystem::remove(recording);
}

// A window's frames last what the machine gives them: a hitch, a fast frame after one that was
// not shown, a slower display. The headless replay steps the recorded lengths.
TEST(Replay, ASessionWithUnevenFramesPlaysAgainHeadlessEventForEvent) {
  const float lengths[] = {1 / 60.f, 1 / 60.f, 0.0213f, 0.0121f, 1 / 60.f, 0.25f, 0.0004f, 1 / 30.f, 1 / 144.f};
  size_t next = 0;
  const std::string recording = recordingPath();
  const auto [original, seconds] = recordMonkey(recording, [&] { return lengths[next++ % std::size(lengths)]; });
  EXPECT_GT(std::count(original.begin(), original.end(), '\n'), 10) << "the monkey reached nothing";

  std::ifstream in(recording);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find(" frame 0.0213\n"), std::string::npos) << "no frame lengths recorded";
  EXPECT_EQ(replay(recording, seconds), original);
  std::filesystem::remove(recording);
}

}  // namespace
