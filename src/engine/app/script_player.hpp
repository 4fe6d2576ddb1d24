// Plays a parsed input script against the running app, frame by frame: taps become a press and
// a release one frame apart, drags become a press, one move per frame along the line, and a
// release; frame lines set the length of the frames from their time on. What the script acts on is reached through `ScriptTarget`, so tests can watch it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/app/script.hpp"
#include "engine/input/input_event.hpp"

namespace engine {

class ScriptTarget {
 public:
  virtual ~ScriptTarget() = default;
  virtual void feed(const InputEvent& event) = 0;
  /// Centre of the named active object on screen, canvas pixels; nothing when not found.
  virtual std::optional<Vec2> locate(const std::string& objectName) = 0;
  virtual bool screenshot(const std::string& path) = 0;
  virtual void quit() = 0;
};

/// Something that feeds input at the start of each frame, before the world's step, as a person
/// at the window does: the script player, the monkey.
class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Feeds what is due at `time` (seconds of frame time since start).
  virtual void advance(float time, ScriptTarget& target) = 0;
};

class ScriptPlayer final : public InputSource {
 public:
  explicit ScriptPlayer(Script script);

  /// The length, seconds, of the frame that starts at `time` (seconds of frame time since
  /// start): that of the latest frame line due by then; nothing before the first one.
  std::optional<float> frameSeconds(float time);

  /// Runs every action due at `time` (seconds of frame time since start) and continues drags.
  /// A `press` of an object that cannot be found is reported once and skipped.
  void advance(float time, ScriptTarget& target) override;
  bool finished() const { return next_ >= script_.actions.size() && !drag_ && !pendingUp_; }

 private:
  struct Drag {
    ScriptAction action;
    bool started = false;
  };
  void start(const ScriptAction& action, ScriptTarget& target);

  Script script_;                     // without its frame lines
  std::vector<ScriptAction> frames_;  // the frame lines, by time
  size_t next_ = 0;
  size_t nextFrame_ = 0;
  std::optional<float> frameSeconds_;
  std::optional<Drag> drag_;
  std::optional<Vec2> pendingUp_;  // the release of a tap, sent on the following frame
};

}  // namespace engine
