// Records how long each frame took and what the time went on, one line per frame, and a
// summary at the end: median, 99th percentile and worst frame interval, the same after the
// first second, and the process's peak resident memory. Works in the window and headless
// (headless, the interval is the real time the frame took, not the simulated 1/60 s).
//
//   # frame  interval_ms  events_ms  wait_ms  update_ms  draw_ms  present_ms  draw_calls
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace engine {

struct FrameSample {
  double intervalMs = 0;  ///< wall time from the previous frame's start to this one's
  double eventsMs = 0;    ///< reading window events
  double waitMs = 0;      ///< sleeping to the frame rate
  double updateMs = 0;    ///< the world's step without drawing
  double drawMs = 0;      ///< building and sending the frame's geometry
  double presentMs = 0;   ///< showing the frame (waits for the display with vsync)
  int drawCalls = 0;
};

struct FrameSummary {
  double medianMs = 0, p99Ms = 0, worstMs = 0;
  long worstFrame = 0;  ///< 1-based
  size_t frames = 0;
};

/// Median, 99th percentile (nearest rank) and worst of `intervals` from index `from` on.
FrameSummary summarise(const std::vector<double>& intervals, size_t from = 0);

/// Peak resident memory of this process so far, bytes (0 when the system does not say).
long peakResidentBytes();

class FrameTimes {
 public:
  /// Opens `path` for writing; `ok()` is false (and an error logged) when it cannot.
  explicit FrameTimes(const std::string& path);
  ~FrameTimes();
  FrameTimes(const FrameTimes&) = delete;
  FrameTimes& operator=(const FrameTimes&) = delete;

  bool ok() const { return out_.good(); }
  void record(const FrameSample& sample);
  /// Writes the summary (once; the destructor calls it too). `textureBytes`: the live
  /// textures' size as the renderer counts it, for the memory line.
  void finish(long textureBytes = 0);
  const std::vector<double>& intervals() const { return intervals_; }

 private:
  std::ofstream out_;
  std::vector<double> intervals_;
  double elapsedMs_ = 0;
  size_t firstAfterOneSecond_ = 0;
  bool finished_ = false;
};

}  // namespace engine
