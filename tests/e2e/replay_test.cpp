// A session recorded with --record plays again exactly: the monkey plays and records, and the
// recording replayed with the same seed gives the same events at the same times, twice over.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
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

TEST(Replay, ARecordedMonkeySessionPlaysAgainEventForEvent) {
  const std::string recording =
      (std::filesystem::temp_directory_path() / ("bt-replay-" + std::to_string(::getpid()) + ".txt")).string();
  test::HarnessOptions options;
  options.seed = kSeed;
  options.recordPath = recording;
  std::string original;
  double seconds = 0;
  {
    test::GameHarness h(options);
    const auto monkey = bot::attachMonkey(h.app(), {.inputs = 400, .seed = kSeed});
    ASSERT_TRUE(h.runUntil([&] { return monkey->finished; }, 3000));
    seconds = h.app().time();
    original = eventLog(h);
  }
  EXPECT_GT(std::count(original.begin(), original.end(), '\n'), 10) << "the monkey reached nothing";

  const std::string first = replay(recording, seconds);
  EXPECT_EQ(first, original);
  EXPECT_EQ(replay(recording, seconds), first);  // the same seed and script, the same log
  std::filesystem::remove(recording);
}

}  // namespace
