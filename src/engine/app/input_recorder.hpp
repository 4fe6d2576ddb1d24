// Writes every input of a session as script lines (see script.hpp), so that any session, a
// windowed one too, can be played again headless with --script FILE and the same seed. The
// frames' lengths go along (frame lines): a window's frames vary, a headless run steps a fixed
// 1/60 s. Each line is flushed as it is written: a session that crashes keeps what led to the
// crash.
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/math.hpp"
#include "engine/input/input_event.hpp"

namespace engine {

class InputRecorder {
 public:
  /// Opens (and replaces) `path`; its first line names the seed to replay with.
  InputRecorder(const std::string& path, uint64_t seed);
  /// False when the file could not be opened or a line could not be written (a full device).
  bool ok() const { return bool(out_); }
  /// One event at `time` seconds of frame time since start.
  void record(double time, const InputEvent& event);
  /// The frame starting at `time` lasts `seconds`: a frame line where that differs from the
  /// frame before (the first frame's, from the fixed 1/60 s).
  void frame(double time, float seconds);

 private:
  std::ofstream out_;
  float lastFrameSeconds_;
  std::map<int, Vec2> sticks_;  // each controller's left stick as last written
};

}  // namespace engine
