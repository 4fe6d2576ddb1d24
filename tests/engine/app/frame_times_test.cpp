/*
 * Checks the statistics drawn from a list of frame intervals and the text file that records them.
 * The file test records 70 frames, finishes, then reads the file back and compares its rows and
 * its comment lines. A path that cannot be opened must leave the recorder usable but not ok.
 */
#include "engine/app/frame_times.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace engine;

namespace {

TEST(FrameTimes, SummaryGivesMedianNinetyNinthPercentileAndWorst) {
  std::vector<double> intervals(200, 16.7);
  intervals[0] = 90;     // the first frame loads its pictures
  intervals[150] = 40;   // one hitch later on
  intervals[151] = 30;
  const FrameSummary all = summarise(intervals);
  EXPECT_EQ(all.frames, 200u);
  EXPECT_DOUBLE_EQ(all.medianMs, 16.7);
  EXPECT_DOUBLE_EQ(all.p99Ms, 30);  // the 198th of 200 sorted
  EXPECT_DOUBLE_EQ(all.worstMs, 90);
  EXPECT_EQ(all.worstFrame, 1);
  EXPECT_EQ(all.overTwoFrames, 2u);  // 90 and 40; 30 is within two refreshes
  // The second argument leaves out that many frames at the start, here the 90 ms one. Frame
  // numbers still count from 1 over the whole run, so index 150 is reported as 151.
  const FrameSummary later = summarise(intervals, 1);
  EXPECT_DOUBLE_EQ(later.worstMs, 40);
  EXPECT_EQ(later.worstFrame, 151);
  EXPECT_EQ(later.overTwoFrames, 1u);
  EXPECT_EQ(summarise({}, 0).frames, 0u);
  // With an even count the median is the mean of the middle two: (10 + 20) / 2.
  EXPECT_DOUBLE_EQ(summarise({10, 20}).medianMs, 15);
}

TEST(FrameTimes, WritesOneLinePerFrameAndTheSummaryAtTheEnd) {
  const auto path = std::filesystem::temp_directory_path() / "bt_frame_times_test.tsv";
  {
    // The inner block destroys the recorder before the file is read back.
    FrameTimes times(path.string());
    ASSERT_TRUE(times.ok());
    // 70 frames, 50 ms then 16 ms each: frame 62 is the first to begin after one second.
    for (int i = 0; i < 70; ++i) {
      FrameSample f{i == 0 ? 50.0 : 16.0, 0.1, 12, 0.5, 1, 2, 3};
      // When the frame ended: 50 ms for frame 1 and 50 + 16 * 69 = 1154 ms for frame 70. Frame 61
      // ends at 1010 ms, so frames 62 to 70 are the 9 after the first second.
      f.atMs = 50.0 + 16 * i;
      times.record(f);
    }
    times.finish(4 << 20);
  }
  std::ifstream in(path);
  std::string line;
  int frames = 0;
  std::vector<std::string> comments;
  // Lines starting with # are collected as comments; the others are counted as frames, and the
  // latest is kept here.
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

TEST(FrameTimes, AFileThatCannotBeWrittenIsReportedNotFatal) {
  FrameTimes times("/nonexistent-folder/times.tsv");
  EXPECT_FALSE(times.ok());
  // Both calls must return quietly although no file is open.
  times.record({});
  times.finish();
}

}  // namespace
