// Input scripts: timed lines of taps, drags, keys and screenshots that drive the game for tests,
// the screenshot tool and people. One action per line, times in seconds of frame time since
// start, coordinates in logical canvas pixels (720 x 1280, y down):
//
//   2.0 tap X Y              2.5 down X Y     2.6 move X Y     2.7 up X Y
//   3.0 drag X1 Y1 X2 Y2 SECONDS             4.0 key escape
//   4.5 press OBJECTNAME     5.0 screenshot FILE               9.0 quit
//
// Blank lines and lines starting with '#' are ignored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct ScriptAction {
  enum class Kind { Tap, Down, Move, Up, Drag, Key, Press, Screenshot, Quit };
  float time = 0;  ///< seconds of frame time since start
  Kind kind = Kind::Tap;
  Vec2 from;             ///< canvas pixels (tap, down, move, up, drag start)
  Vec2 to;               ///< canvas pixels (drag end)
  float duration = 0;    ///< seconds (drag)
  std::string text;      ///< key name, object name or file
  int line = 0;          ///< line number in the script, for messages
};

struct Script {
  std::vector<ScriptAction> actions;  ///< sorted by time, stable for equal times
};

struct ScriptError {
  int line = 0;
  std::string message;  ///< "line 3: 'tap' needs X Y"
};

/// Parses a script; the first bad line gives an error naming it.
std::optional<Script> parseScript(const std::string& text, ScriptError* error);

}  // namespace engine
