// Keeps a window's frames on the target rate. With vsync that really waits, the present already
// holds each frame to a display period and the pacer does nothing; drivers that grant vsync and
// do not wait, or wait unevenly (software GL on a virtual display, whose refresh is a coarse
// timer), are paced here by sleeping to a fixed beat. Shared by the game and the bare window it
// is measured against, so that both are paced the same way.
#pragma once

#include <cstdint>

namespace engine {

class FramePacer {
 public:
  /// `vsync`: the renderer was granted vsync (its presents may still not wait).
  explicit FramePacer(bool vsync = false) : vsync_(vsync) {}

  /// Sleeps until the next frame is due at `rate` frames a second (0 or less: no pacing).
  /// Returns the milliseconds slept.
  double wait(int rate);
  /// Starts the beat again from the next `wait` (after a frame that was not shown).
  void restart() { deadline_ = 0; }
  /// Tells the pacer what the frame that just began took in all (`intervalSeconds`) and how much
  /// of it was `wait` (`waitedMs`), so that it notices when the present itself keeps the beat.
  void observe(double intervalSeconds, double waitedMs, int rate);

 private:
  bool vsync_;
  uint64_t deadline_ = 0;     ///< when the next frame is due (performance counter)
  double pacedAverage_ = 0;   ///< seconds a frame takes without the pacer's sleep, smoothed
  double jitterAverage_ = 1;  ///< seconds a frame interval is off the target period, smoothed
};

}  // namespace engine
