#include "engine/app/frame_pacer.hpp"

#include <SDL.h>

#include <cmath>

namespace engine {

double FramePacer::wait(int rate) {
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  const uint64_t start = SDL_GetPerformanceCounter();
  // Sleeping on top of a present that already waits would push a frame past the next refresh
  // (a frame shown twice).
  const double period = rate > 0 ? 1.0 / rate : 0;
  if (period <= 0 || (vsync_ && pacedAverage_ > 0.9 * period && jitterAverage_ < 0.001)) {
    deadline_ = start;
    return 0;
  }
  const uint64_t step = uint64_t(double(frequency) * period);
  // Frames are due on a fixed beat; one that ran late restarts the beat rather than hurrying.
  deadline_ = deadline_ == 0 || start > deadline_ + step ? start : deadline_ + step;
  if (start >= deadline_) return 0;
  // Sleep to 2 ms short of the deadline, then yield up to it: SDL_Delay often oversleeps by a
  // millisecond or more.
  const double left = double(deadline_ - start) / double(frequency);
  if (left > 0.003) SDL_Delay(Uint32((left - 0.002) * 1000));
  while (SDL_GetPerformanceCounter() < deadline_) SDL_Delay(0);
  return double(SDL_GetPerformanceCounter() - start) * 1000.0 / double(frequency);
}

void FramePacer::observe(double intervalSeconds, double waitedMs, int rate) {
  pacedAverage_ += (intervalSeconds - waitedMs / 1000.0 - pacedAverage_) * 0.1;
  if (rate > 0) jitterAverage_ += (std::fabs(intervalSeconds - 1.0 / rate) - jitterAverage_) * 0.05;
}

}  // namespace engine
