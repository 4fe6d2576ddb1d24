/*
 * Writes each frame's figures as a tab-separated line and keeps its interval in memory, since the
 * median and percentile need all intervals at once. record() feeds both; finish() runs summarise()
 * twice over the kept intervals, for the whole run and from the index record() left behind. When
 * the file cannot be written, intervals are still kept and only the output is skipped.
 */
#include "engine/app/frame_times.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.hpp"

namespace engine {

FrameSummary summarise(const std::vector<double>& intervals, size_t from) {
  FrameSummary s;
  // With no frames from that index on, everything stays 0, as for a run shorter than a second.
  if (from >= intervals.size()) return s;
  std::vector<double> sorted(intervals.begin() + long(from), intervals.end());
  s.frames = sorted.size();
  // Found in the unsorted vector because the position gives the frame number, counted from the
  // run's start even when `from` skips frames.
  const auto worst = std::max_element(intervals.begin() + long(from), intervals.end());
  s.worstMs = *worst;
  s.worstFrame = long(worst - intervals.begin()) + 1;
  std::sort(sorted.begin(), sorted.end());
  const size_t n = sorted.size();
  s.medianMs = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  // 150 intervals give 148.5, rounded up to rank 149, which is index 148 of the sorted copy.
  const size_t rank = size_t(std::ceil(0.99 * double(n)));
  s.p99Ms = sorted[std::clamp<size_t>(rank, 1, n) - 1];
  constexpr double kTwoFrames = 33.0;  // ms: past it a 60 Hz display shows a frame twice
  s.overTwoFrames = size_t(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), kTwoFrames));
  return s;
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
  intervals_.push_back(f.intervalMs);
  // Tested before this interval is added, so the frame that crosses the second is left out too:
  // after 600, 600 and 16 ms the index is 2, the third frame.
  if (elapsedMs_ < 1000) firstAfterOneSecond_ = intervals_.size();
  elapsedMs_ += f.intervalMs;
  if (!out_) return;
  char line[352];
  std::snprintf(line, sizeof line, "%zu\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%d\t%d\t%.2f\t%d\t%.3f\t%d\t%.3f\t%ld\t%.3f\n",
                intervals_.size(), f.intervalMs, f.eventsMs, f.waitMs, f.updateMs, f.drawMs, f.presentMs,
                f.drawCalls, f.triangles, f.coverage, f.rasters, f.rasterMs, f.texts, f.textMs,
                (f.uploadedBytes + 1023) / 1024, f.atMs);
  out_ << line;
}

void FrameTimes::finish(long textureBytes) {
  if (finished_) return;
  // Keeps the destructor's call from adding a second summary with 0 texture bytes.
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
  write("interval", summarise(intervals_));
  write("interval after the first second", summarise(intervals_, firstAfterOneSecond_));
  char line[160];
  std::snprintf(line, sizeof line, "# peak resident memory %.1f MB, live sprite textures %.1f MB\n",
                double(peakResidentBytes()) / 1048576.0, double(textureBytes) / 1048576.0);
  out_ << line;
  out_.flush();
}

}  // namespace engine
