// Game time and real time. Game time runs at `timeScale` (0 stops physics, game-time routines
// and game-time tweens); real time always runs. Physics steps at a fixed rate from an accumulator.
#pragma once

#include <cstdint>

namespace engine {

struct Clock {
  double time = 0;          ///< game time since start-up, seconds (during a physics step: its time)
  double unscaledTime = 0;  ///< real time since start-up, seconds
  float deltaTime = 0;      ///< game seconds of this frame (during a physics step: the step length)
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;  ///< physics step, game seconds
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;  ///< a long stall is not replayed as many physics steps
  int targetFrameRate = 60;
  int64_t frameCount = 0;
  double fixedTime = 0;    ///< game time at the last physics step
  double accumulator = 0;  ///< game time not yet simulated by physics
  bool inFixedStep = false;
};

}  // namespace engine
