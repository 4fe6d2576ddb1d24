// The engine's own input events. The window code turns platform events into these (see
// sdl_input.hpp); tests and the headless script runner build them directly and feed them to
// the Input service. Positions are logical canvas pixels (720 x 1280 by default), origin at the
// top-left corner, y pointing down.
#pragma once

#include <variant>

#include "engine/core/math.hpp"

namespace engine {

/// Pointer id of the mouse; touch fingers are numbered 0, 1, 2, ... in the order they land
/// (a lifted finger's number is reused by the next finger).
inline constexpr int kMousePointer = -1;

enum class PointerButton : uint8_t { Left, Right, Middle, Touch };

/// One pointer at one moment; also what the pointer hooks of components receive.
struct PointerEvent {
  Vec2 position;                               ///< canvas pixels, y down
  int pointerId = kMousePointer;               ///< kMousePointer or a finger number
  PointerButton button = PointerButton::Left;  ///< Touch for fingers
};

struct PointerDown : PointerEvent {};
struct PointerMove : PointerEvent {};
struct PointerUp : PointerEvent {};

enum class Key : uint8_t {
  Unknown,
  Escape,
  Back,  ///< the phone's system back button
  Space,
  Enter,
  Backspace,
  Tab,
  Left,
  Right,
  Up,
  Down,
  F11,
  F12,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Count
};

struct KeyDown {
  Key key = Key::Unknown;
};
struct KeyUp {
  Key key = Key::Unknown;
};
/// The user asked to close the app (window closed, system quit).
struct QuitRequested {};
/// The window's new size in window pixels.
struct WindowResized {
  int width = 0, height = 0;
};
/// Losing focus releases every held key and pointer, so nothing stays stuck down.
struct FocusChanged {
  bool focused = true;
};

/// A game controller's buttons, by where they sit on a common pad (A is the bottom face button).
enum class PadButton : uint8_t {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};
enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

/// Controllers are numbered 0, 1, 2, ... as they are plugged in (an unplugged one's number is
/// reused by the next).
struct PadAdded {
  int pad = 0;
};
/// Unplugging a controller lets go of everything it held.
struct PadRemoved {
  int pad = 0;
};
struct PadButtonDown {
  PadButton button = PadButton::A;
  int pad = 0;
};
struct PadButtonUp {
  PadButton button = PadButton::A;
  int pad = 0;
};
/// An axis's raw position: sticks -1..1 (x right, y down), triggers 0..1. The Input service
/// applies the dead zone.
struct PadAxisMoved {
  PadAxis axis = PadAxis::LeftX;
  float value = 0;
  int pad = 0;
};

using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, QuitRequested, WindowResized,
                                FocusChanged, PadAdded, PadRemoved, PadButtonDown, PadButtonUp, PadAxisMoved>;

// Short builders for tests and scripts.
inline PointerDown fingerDown(int finger, Vec2 at) { return {{at, finger, PointerButton::Touch}}; }
inline PointerMove fingerMove(int finger, Vec2 at) { return {{at, finger, PointerButton::Touch}}; }
inline PointerUp fingerUp(int finger, Vec2 at) { return {{at, finger, PointerButton::Touch}}; }
inline PointerDown mouseDown(Vec2 at, PointerButton b = PointerButton::Left) { return {{at, kMousePointer, b}}; }
inline PointerMove mouseMove(Vec2 at) { return {{at, kMousePointer, PointerButton::Left}}; }
inline PointerUp mouseUp(Vec2 at, PointerButton b = PointerButton::Left) { return {{at, kMousePointer, b}}; }

}  // namespace engine
