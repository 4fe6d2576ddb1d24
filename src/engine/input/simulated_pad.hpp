// A game controller made of code: tests (and the bot) hold one and it feeds the same events a
// real controller's would, to whatever takes input events (the app, the Input service).
#pragma once

#include <functional>
#include <utility>

#include "engine/input/input_event.hpp"

namespace engine {

class SimulatedPad {
 public:
  using Feed = std::function<void(const InputEvent&)>;
  explicit SimulatedPad(Feed feed, int number = 0) : feed_(std::move(feed)), number_(number) {}

  int number() const { return number_; }
  void plugIn() { feed_(PadAdded{number_}); }
  void unplug() { feed_(PadRemoved{number_}); }
  void hold(PadButton b) { feed_(PadButtonDown{b, number_}); }
  void release(PadButton b) { feed_(PadButtonUp{b, number_}); }
  /// Down and up at once, as a quick press between two frames.
  void press(PadButton b) {
    hold(b);
    release(b);
  }
  /// Leans the left stick (-1..1 each way, y down); {0, 0} lets it spring back.
  void lean(Vec2 at) {
    feed_(PadAxisMoved{PadAxis::LeftX, at.x, number_});
    feed_(PadAxisMoved{PadAxis::LeftY, at.y, number_});
  }

 private:
  Feed feed_;
  int number_;
};

}  // namespace engine
