#include "engine/app/frame_times.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace engine;

namespace {

TEST(FrameTimes, SummaryGivesMedianNinetyNinthPercentileAndWorst) {
  std::vector<double> intervals(200, 16.7);
  intervals[0] = 90;    // the first frame loads its pictures
  intervals[150] = 40;  // one hitch later on
  intervals[151] = 30;
  const FrameSummary all = summarise(intervals);
  EXPECT_EQ(all.frames, 200u);
  EXPECT_DOUBLE_EQ(all.medianMs, 16.7);
  EXPECT_DOUBLE_EQ(all.p99Ms, 30);  // the 198th of 200 sorted
  EXPECT_DOUBLE_EQ(all.worstMs, 90);
  EXPECT_EQ(all.worstFrame, 1);
  EXPECT_EQ(all.overTwoFrames, 2u);  // 90 and 40; 30 is within two refreshes
  const FrameSummary later = summarise(intervals, 1);
  EXPECT_DOUBLE_EQ(later.worstMs, 40);
  EXPECT_EQ(later.worstFrame, 151);
  EXPECT_EQ(later.overTwoFrames, 1u);
  EXPECT_EQ(summarise({}, 0).frames, 0u);
  EXPECT_DOUBLE_EQ(summarise({10, 20}).medianMs, 15);
}

TEST(FrameTimes, WritesOneLinePerFrameAndTheSummaryAtTheEnd) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("bt_frame_times_test_" + std::to_string(::getpid()) + ".tsv");
  {
    FrameTimes times(path.string());
    ASSERT_TRUE(times.ok());
    // 70 frames, 50 ms then 16 ms each: frame 62 is the first to begin after one second.
    for (int i = 0; i < 70; ++i) {
      FrameSample f{i == 0 ? 50.0 : 16.0, 0.1, 12, 0.5, 1, 2, 3};
      f.atMs = 50.0 + 16 * i;
      times.record(f);
    }
    times.finish(4 << 20);
  }
  std::ifstream in(path);
  std::string line;
  int frames = 0;
  std::vector<std::string> comments;
  std::string lastFrame;
  while (std::getline(in, line)) (line.rfind('#', 0) == 0 ? comments.push_back(line), 0 : (lastFrame = line, ++frames));
  std::filesystem::remove(path);
  EXPECT_EQ(frames, 70);
  ASSERT_EQ(comments.size(), 4u);  // the header, two summaries and the memory
  EXPECT_EQ(comments[0].substr(comments[0].rfind('\t') + 1), "at_ms");
  EXPECT_EQ(lastFrame.substr(lastFrame.rfind('\t') + 1), "1154.000") << "when frame 70 ended";
  EXPECT_NE(comments[1].find("median 16.000 ms"), std::string::npos) << comments[1];
  EXPECT_NE(comments[1].find("worst 50.000 ms (frame 1), 1 over 33 ms"), std::string::npos) << comments[1];
  EXPECT_NE(comments[2].find("after the first second: 9 frames"), std::string::npos) << comments[2];
  EXPECT_NE(comments[3].find("live sprite textures 4.0 MB"), std::string::npos) << comments[3];
}

// A session of hours writes its lines as it goes, not at quit, and its summary is counted per
// distinct interval: the same figures as from every frame kept.
TEST(FrameTimes, LinesGoOutAsTheyComeAndTheSummaryMatchesEveryFrameKept) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("bt_frame_times_stream_test_" + std::to_string(::getpid()) + ".tsv");
  std::vector<double> intervals;
  {
    FrameTimes times(path.string());
    ASSERT_TRUE(times.ok());
    for (int i = 0; i < 20000; ++i) {
      FrameSample f;
      f.intervalMs = 16 + double((i * 7919) % 1000) / 100.0 + (i == 12345 ? 40 : 0);
      intervals.push_back(f.intervalMs);
      times.record(f);
    }
    EXPECT_GT(std::filesystem::file_size(path), 100'000u) << "the lines are still held in memory";
    size_t first = 0;  // the first frame to begin a second or more after the first one
    for (double began = 0; began < 1000; began += intervals[first]) ++first;
    const FrameSummary kept = summarise(intervals, first);
    const FrameSummary counted = times.summaryAfterFirstSecond();
    EXPECT_EQ(counted.frames, kept.frames);
    EXPECT_NEAR(counted.medianMs, kept.medianMs, 1e-9);
    EXPECT_NEAR(counted.p99Ms, kept.p99Ms, 1e-9);
    EXPECT_EQ(counted.worstFrame, 12346);
    EXPECT_EQ(counted.overTwoFrames, kept.overTwoFrames);
  }
  std::filesystem::remove(path);
}

TEST(FrameTimes, AFileThatCannotBeWrittenIsReportedNotFatal) {
  FrameTimes times("/nonexistent-folder/times.tsv");
  EXPECT_FALSE(times.ok());
  // Both calls must return quietly although no file is open.
  times.record({});
  times.finish();
}

}  // namespace
