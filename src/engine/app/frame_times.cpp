/*
 * Each frame sample feeds two tallies, one for the whole session and one for frames that begin a
 * second or more in, and is then written as a tab-separated line. A tally maps whole microseconds
 * to a frame count in sorted order, so the median and percentile come from walking running counts,
 * not from sorting stored samples. The tallies are fed even when the output did not open, so the
 * summary in memory still holds. The closing lines are written once, by an explicit finish or by
 * the destructor.
 */
#include "engine/app/frame_times.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.hpp"

namespace engine {

void IntervalTally::add(double ms, long frame) {
  constexpr double kTwoFrames = 33.0;  // ms: past it a 60 Hz display shows a frame twice
  ++counts_[std::lround(ms * 1000.0)];
  ++totals_.frames;
  // The first frame sets the worst even at 0 ms, so the frame number is real; on a tie the earlier
  // frame stays.
  if (totals_.frames == 1 || ms > totals_.worstMs) {
    totals_.worstMs = ms;
    totals_.worstFrame = frame;
  }
  if (ms > kTwoFrames) ++totals_.overTwoFrames;
}

FrameSummary IntervalTally::summary() const {
  FrameSummary s = totals_;
  const size_t n = s.frames;
  if (n == 0) return s;
  // The k-th smallest interval (1-based), in milliseconds.
  auto nth = [&](size_t k) {
    size_t seen = 0;
    for (const auto& [us, count] : counts_) {
      seen += count;
      if (seen >= k) return double(us) / 1000.0;
    }
    return s.worstMs;
  };
  s.medianMs = n % 2 ? nth(n / 2 + 1) : (nth(n / 2) + nth(n / 2 + 1)) / 2;
  // 150 frames give ceil(148.5) = 149, the second largest interval.
  const size_t rank = size_t(std::ceil(0.99 * double(n)));
  s.p99Ms = nth(std::clamp<size_t>(rank, 1, n));
  return s;
}

FrameSummary summarise(const std::vector<double>& intervals, size_t from) {
  IntervalTally tally;
  for (size_t i = from; i < intervals.size(); ++i) tally.add(intervals[i], long(i) + 1);
  return tally.summary();
}

long peakResidentBytes() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return long(usage.ru_maxrss) * 1024;  // Linux reports kilobytes
}

FrameTimes::FrameTimes(const std::string& path) : out_(path) {
  if (!out_) {
    log::error("cannot write the frame times to " + path);
    return;
  }
  out_ << "# frame\tinterval_ms\tevents_ms\twait_ms\tupdate_ms\tdraw_ms\tpresent_ms\tdraw_calls"
          "\ttriangles\tcoverage\trasters\traster_ms\ttexts\ttext_ms\tupload_kb\tat_ms\n";
}

FrameTimes::~FrameTimes() { finish(); }

void FrameTimes::record(const FrameSample& f) {
  ++frames_;
  all_.add(f.intervalMs, frames_);
  // The first frame to begin one second or more after the first one began.
  if (elapsedMs_ >= 1000) afterFirstSecond_.add(f.intervalMs, frames_);
  // Added after the test above, which needs the time before this frame: with frames of 600 ms the
  // third is the first to pass (1200 ms).
  elapsedMs_ += f.intervalMs;
  if (!out_) return;
  char line[352];
  std::snprintf(line, sizeof line,
                "%zu\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%d\t%d\t%.2f\t%d\t%.3f\t%d\t%.3f\t%ld\t%.3f\n",
                size_t(frames_), f.intervalMs, f.eventsMs, f.waitMs, f.updateMs, f.drawMs, f.presentMs, f.drawCalls,
                f.triangles, f.coverage, f.rasters, f.rasterMs, f.texts, f.textMs, (f.uploadedBytes + 1023) / 1024,
                f.atMs);
  out_ << line;
}

void FrameTimes::finish(long textureBytes) {
  // After an explicit finish the destructor's call, with its default of 0 texture bytes, must not
  // write a second summary.
  if (finished_) return;
  finished_ = true;
  if (!out_) return;
  auto write = [&](const char* what, const FrameSummary& s) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "# %s: %zu frames, median %.3f ms, 99th percentile %.3f ms, worst %.3f ms (frame %ld), "
                  "%zu over 33 ms\n",
                  what, s.frames, s.medianMs, s.p99Ms, s.worstMs, s.worstFrame, s.overTwoFrames);
    out_ << line;
  };
  write("interval", all_.summary());
  write("interval after the first second", afterFirstSecond_.summary());
  char line[160];
  std::snprintf(line, sizeof line, "# peak resident memory %.1f MB, live sprite textures %.1f MB\n",
                double(peakResidentBytes()) / 1048576.0, double(textureBytes) / 1048576.0);
  out_ << line;
  out_.flush();
}

}  // namespace engine
