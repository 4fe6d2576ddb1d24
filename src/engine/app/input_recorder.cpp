/*
 * Turns input events into script lines and flushes each one, with just two things remembered:
 * every controller's last stick lean, because a stick line carries both axes while events bring
 * one, and the last frame length, so that an unchanged length writes nothing.
 */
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
  // A stick line names both axes, which come one at a time.
  if (auto* axis = std::get_if<PadAxisMoved>(&event)) {
    if (axis->axis != PadAxis::LeftX && axis->axis != PadAxis::LeftY) return;  // the game reads no other
    Vec2& lean = sticks_[axis->pad];
    (axis->axis == PadAxis::LeftX ? lean.x : lean.y) = axis->value;
    out_ << stickLine(time, lean, axis->pad) << '\n' << std::flush;
    return;
  }
  // Forgotten here, so that a controller plugged in later under the same number does not inherit
  // the old lean.
  if (auto* removed = std::get_if<PadRemoved>(&event)) sticks_.erase(removed->pad);
  const std::string line = scriptLine(time, event);
  if (!line.empty()) out_ << line << '\n' << std::flush;
}

void InputRecorder::frame(double time, float seconds) {
  if (!out_ || seconds == lastFrameSeconds_) return;
  lastFrameSeconds_ = seconds;
  out_ << frameLine(time, seconds) << '\n' << std::flush;
}

}  // namespace engine
