// Records how long each frame took and what the time went on, one line per frame, and a
// summary at the end: median, 99th percentile and worst frame interval, the same after the
// first second, and the process's peak resident memory. Works in the window and headless
// (headless, the interval is the real time the frame took, not the simulated 1/60 s; in the
// window, the time from the previous frame's present to this one's). Lines are written as the
// frames come; the summary keeps a count per distinct interval, so a long session stays small.
//
//   # frame  interval_ms  events_ms  wait_ms  update_ms  draw_ms  present_ms  draw_calls
//     triangles  coverage  rasters  raster_ms  texts  text_ms  upload_kb  at_ms
//
// The last columns say what a slow frame did: triangles drawn and the screens of pixels they
// cover (overdraw: a software renderer pays for every one, at the present), pictures
// rasterised and texts rendered (within update or draw) and the texture kilobytes uploaded.
//
// at_ms is when the frame ended, milliseconds since the app began to be made (its window opens
// with the first frame drawn): the launch's first picture is the at_ms of the first frame drawn.
#pragma once

#include <fstream>
#include <map>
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
  int triangles = 0;
  double coverage = 0;  ///< screens of pixels the triangles cover
  int rasters = 0;      ///< pictures rasterised
  double rasterMs = 0;
  int texts = 0;  ///< texts rendered
  double textMs = 0;
  long uploadedBytes = 0;  ///< texture bytes uploaded
  double atMs = 0;         ///< when the frame ended, since the app began
};

struct FrameSummary {
  double medianMs = 0, p99Ms = 0, worstMs = 0;
  long worstFrame = 0;  ///< 1-based
  size_t frames = 0;
  size_t overTwoFrames = 0;  ///< intervals over 33 ms: a frame shown for two refreshes or more
};

/// Frame intervals counted as they come, to the microsecond: a session of hours keeps a count per
/// distinct interval, not every frame.
class IntervalTally {
 public:
  /// `frame` is 1-based, for the worst frame's number.
  void add(double ms, long frame);
  /// Median, 99th percentile (nearest rank), worst and the count over 33 ms.
  FrameSummary summary() const;

 private:
  std::map<long, size_t> counts_;  ///< microseconds -> frames
  FrameSummary totals_;
};

/// The summary of `intervals` from index `from` on.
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
  /// The summary of the frames after the first second (the first ones load what they show).
  FrameSummary summaryAfterFirstSecond() const { return afterFirstSecond_.summary(); }

 private:
  std::ofstream out_;
  IntervalTally all_, afterFirstSecond_;
  long frames_ = 0;
  double elapsedMs_ = 0;
  bool finished_ = false;
};

}  // namespace engine
