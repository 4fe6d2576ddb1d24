// Input scripts: timed lines of taps, drags, keys and screenshots that drive the game for tests,
// the screenshot tool and people. One action per line, times in seconds of frame time since
// start, coordinates in logical canvas pixels (720 x 1280, y down):
//
//   2.0 tap X Y              2.5 down X Y     2.6 move X Y     2.7 up X Y
//   3.0 drag X1 Y1 X2 Y2 SECONDS             4.0 key escape
//   4.5 press OBJECTNAME     5.0 screenshot FILE               9.0 quit
//
// What a recording (--record) writes besides: a finger number after a pointer's X Y
// ("2.5 down X Y 0"; none is the mouse), keys held and let go, the window's size and focus:
//
//   3.1 keydown escape       3.4 keyup escape   3.5 resize W H   3.6 focus 0
//
// A game controller: "pad a" presses and lets go of a button (paddown / padup hold and let go),
// "stick X Y" leans the left stick (-1..1 each way, y down; "stick 0 0" lets it go back), "plug"
// and "unplug" a controller. Each may end with a controller number (0 to 7; none is 0):
//
//   5.0 pad a    5.1 paddown left    5.4 padup left    6.0 stick -0.8 0    6.5 unplug 1
//
// and the length of the window's frames, which vary with the machine: "3.2 frame 0.0213" makes
// every frame that starts at 3.2 s or later last 0.0213 s, until the next such line. A line is
// written only where a frame's length differs from the one before; a script without one steps
// the fixed 1/60 s of a headless run. A headless replay then steps as the window did, so the
// physics, tweens and random draws fall on the same frames.
//
// Blank lines and lines starting with '#' are ignored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/input_event.hpp"

namespace engine {

struct ScriptAction {
  enum class Kind {
    Tap,
    Down,
    Move,
    Up,
    Drag,
    Key,
    KeyDown,
    KeyUp,
    Resize,
    Focus,
    Press,
    Screenshot,
    Quit,
    Frame,
    Pad,
    PadDown,
    PadUp,
    Stick,
    Plug,
    Unplug
  };
  float time = 0;  ///< seconds of frame time since start
  Kind kind = Kind::Tap;
  Vec2 from;                    ///< canvas pixels (tap, down, move, up, drag start)
  Vec2 to;                      ///< canvas pixels (drag end)
  float duration = 0;           ///< seconds (drag; the frame's length for frame)
  int pointer = kMousePointer;  ///< finger number of down, move and up; the mouse when none
  int pad = 0;                  ///< controller number of the pad lines
  int width = 0, height = 0;    ///< window pixels (resize)
  bool focused = true;          ///< focus
  std::string text;             ///< key name, object name or file
  int line = 0;                 ///< line number in the script, for messages
};

/// A frame's length, seconds, where a script names none (a headless run's fixed step).
inline constexpr float kFixedFrameSeconds = 1.0f / 60.0f;
/// The lengths a frame may have (a script's frame lines, a window's frames as recorded): a
/// shorter one would all but stop the clock, and with it every later line.
inline constexpr float kShortestFrameSeconds = 0.0001f;
inline constexpr float kLongestFrameSeconds = 60.0f;
/// The largest script file read (an hour's recording of a window is a few megabytes).
inline constexpr long long kLargestScriptBytes = 64ll << 20;

struct Script {
  std::vector<ScriptAction> actions;  ///< sorted by time, stable for equal times
};

struct ScriptError {
  int line = 0;
  std::string message;  ///< "line 3: 'tap' needs X Y"
};

/// Parses a script; the first bad line gives an error naming it.
std::optional<Script> parseScript(const std::string& text, ScriptError* error);

/// The text of the script file at `path`; nothing, with the reason in `whyNot`, when it is not a
/// regular file ("/etc", "/dev/zero", a pipe), is larger than kLargestScriptBytes or cannot be
/// read.
std::optional<std::string> readScriptFile(const std::string& path, std::string* whyNot);

/// The key a script names ("escape", "back", "f11", "a", "7", ...); nothing for other words.
std::optional<Key> keyNamed(const std::string& name);
/// The name a script gives the key; "" for keys without one.
std::string keyName(Key key);

/// The controller button a script names ("a", "b", "start", "left" for the pad's left, ...).
std::optional<PadButton> padButtonNamed(const std::string& name);
/// The name a script gives the controller button.
std::string padButtonName(PadButton button);

/// The script line that makes the frames from `time` on last `seconds` each.
std::string frameLine(double time, float seconds);

/// The script line that leans controller `pad`'s left stick to `lean` at `time`.
std::string stickLine(double time, Vec2 lean, int pad);

/// The script line that plays `event` again at `time` (seconds of frame time); "" for events
/// a script does not carry (an axis alone: a stick line names both of its axes).
std::string scriptLine(double time, const InputEvent& event);

}  // namespace engine
