#include "engine/app/input_recorder.hpp"

#include "engine/app/script.hpp"

namespace engine {

InputRecorder::InputRecorder(const std::string& path, uint64_t seed)
    : out_(path, std::ios::trunc), lastFrameSeconds_(kFixedFrameSeconds) {
  if (out_)
    out_ << "# recorded input; play it again with: bricktower --headless --seed " << seed << " --script FILE\n"
         << std::flush;
}

void InputRecorder::record(double time, const InputEvent& event) {
  if (!out_) return;
  const std::string line = scriptLine(time, event);
  if (!line.empty()) out_ << line << '\n' << std::flush;
}

void InputRecorder::frame(double time, float seconds) {
  if (!out_ || seconds == lastFrameSeconds_) return;
  lastFrameSeconds_ = seconds;
  out_ << frameLine(time, seconds) << '\n' << std::flush;
}

}  // namespace engine
