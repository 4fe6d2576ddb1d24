/*
 * Turns timed script actions into input events, one advance call per frame. Each call first
 * finishes what earlier frames began, a pending release and then a drag's next move, and only then
 * hands the actions now due to start. Frame lines sit in their own list, read through
 * frameSeconds. Both cursors only move forward, so times must not go back.
 */
#include "engine/app/script_player.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace engine {
namespace {

PointerEvent pointerAt(const ScriptAction& a) {
  return {a.from, a.pointer, a.pointer == kMousePointer ? PointerButton::Left : PointerButton::Touch};
}

}  // namespace

// One pass in order keeps both lists sorted by time, which the cursors rely on.
ScriptPlayer::ScriptPlayer(Script script) {
  for (ScriptAction& a : script.actions)
    (a.kind == ScriptAction::Kind::Frame ? frames_ : script_.actions).push_back(std::move(a));
}

// Consumes each frame line due, so the last wins: with lines at 1.0 and 2.0, asking at 2.5 gives
// the second's duration.
std::optional<float> ScriptPlayer::frameSeconds(float time) {
  while (nextFrame_ < frames_.size() && frames_[nextFrame_].time <= time)
    frameSeconds_ = frames_[nextFrame_++].duration;
  return frameSeconds_;
}

void ScriptPlayer::advance(float time, ScriptTarget& target) {
  // Released before new actions start, so a tap due now presses after the previous one has let go.
  if (pendingUp_) {
    target.feed(mouseUp(*pendingUp_));
    pendingUp_.reset();
  }
  if (drag_) {
    const ScriptAction& a = drag_->action;
    // A drag from 3.0 lasting 0.5 s is halfway at 3.25. A duration of 0 gives 1 without dividing,
    // ending the drag on the next call.
    const float t = a.duration > 0 ? std::clamp((time - a.time) / a.duration, 0.f, 1.f) : 1.f;
    const Vec2 at = a.from + (a.to - a.from) * t;
    target.feed(mouseMove(at));
    if (t >= 1) {
      target.feed(mouseUp(at));
      drag_.reset();
    }
  }
  while (next_ < script_.actions.size() && script_.actions[next_].time <= time) start(script_.actions[next_++], target);
}

void ScriptPlayer::start(const ScriptAction& a, ScriptTarget& target) {
  using K = ScriptAction::Kind;
  switch (a.kind) {
    case K::Tap:
      target.feed(mouseDown(a.from));
      pendingUp_ = a.from;
      break;
    case K::Down: target.feed(PointerDown{pointerAt(a)}); break;
    case K::Move: target.feed(PointerMove{pointerAt(a)}); break;
    case K::Up: target.feed(PointerUp{pointerAt(a)}); break;
    case K::Drag:
      target.feed(mouseDown(a.from));
      drag_ = Drag{a, true};
      break;
    case K::Key:
      if (auto key = keyNamed(a.text)) {
        target.feed(KeyDown{*key});
        target.feed(KeyUp{*key});
      } else {
        log::warning("script line " + std::to_string(a.line) + ": no key named '" + a.text + "'");
      }
      break;
    case K::KeyDown:
      if (auto key = keyNamed(a.text)) target.feed(KeyDown{*key});
      break;
    case K::KeyUp:
      if (auto key = keyNamed(a.text)) target.feed(KeyUp{*key});
      break;
    case K::Resize: target.feed(WindowResized{a.width, a.height}); break;
    case K::Focus: target.feed(FocusChanged{a.focused}); break;
    case K::Press:
      // Looked up when the action falls due, so the press lands where the object is on that frame.
      if (auto at = target.locate(a.text)) {
        target.feed(mouseDown(*at));
        pendingUp_ = *at;
      } else {
        log::warning("script line " + std::to_string(a.line) + ": no object named '" + a.text + "' on screen");
      }
      break;
    case K::Screenshot: target.screenshot(a.text); break;
    case K::Quit: target.quit(); break;
    case K::Frame: break;  // kept apart, read through frameSeconds
    case K::Pad:
      if (auto button = padButtonNamed(a.text)) {
        target.feed(PadButtonDown{*button, a.pad});
        target.feed(PadButtonUp{*button, a.pad});
      }
      break;
    case K::PadDown:
      if (auto button = padButtonNamed(a.text)) target.feed(PadButtonDown{*button, a.pad});
      break;
    case K::PadUp:
      if (auto button = padButtonNamed(a.text)) target.feed(PadButtonUp{*button, a.pad});
      break;
    case K::Stick:
      // Here from holds the stick's lean, not canvas pixels.
      target.feed(PadAxisMoved{PadAxis::LeftX, a.from.x, a.pad});
      target.feed(PadAxisMoved{PadAxis::LeftY, a.from.y, a.pad});
      break;
    case K::Plug: target.feed(PadAdded{a.pad}); break;
    case K::Unplug: target.feed(PadRemoved{a.pad}); break;
  }
}

}  // namespace engine
