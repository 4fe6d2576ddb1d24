#include "engine/input/input.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

bool contains(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }
void remove(std::vector<int>& v, int id) { std::erase(v, id); }
}  // namespace

void Input::beginFrame() {
  down_.fill(false);
  up_.fill(false);
  padDown_.fill(false);
  padUp_.fill(false);
  primaryWentDown_ = primaryWentUp_ = false;
  resized_.reset();
  frame_.clear();
  gestures_.beginFrame(clock_.unscaledTime);
  // Events fed by listeners during this frame wait for the next one.
  const auto queued = std::move(queue_);
  queue_.clear();
  for (const InputEvent& e : queued) apply(e);
  gestures_.notify();
}

bool Input::isHeld(int id) const { return contains(pressed_, id); }

void Input::apply(const InputEvent& event) {
  std::visit(Overloaded{
                 [this](const PointerDown& e) { apply(e); },
                 [this](const PointerMove& e) { apply(e); },
                 [this](const PointerUp& e) { apply(e); },
                 [this](const KeyDown& e) { apply(e); },
                 [this](const KeyUp& e) { apply(e); },
                 [this](const QuitRequested& e) {
                   quit_ = true;
                   frame_.push_back(e);
                 },
                 [this](const WindowResized& e) {
                   resized_ = e;
                   frame_.push_back(e);
                   // The canvas sits elsewhere in the new window: a held finger's next canvas
                   // position jumps without the finger moving.
                   gestures_.reanchor();
                 },
                 [this](const FocusChanged& e) {
                   focused_ = e.focused;
                   frame_.push_back(e);
                   if (!e.focused) releaseEverything();
                 },
                 [this](const PadAdded& e) {
                   pad(e.pad);
                   frame_.push_back(e);
                 },
                 [this](const PadRemoved& e) {
                   unplug(e.pad);
                   frame_.push_back(e);
                 },
                 [this](const PadButtonDown& e) { apply(e); },
                 [this](const PadButtonUp& e) { apply(e); },
                 [this](const PadAxisMoved& e) { apply(e); },
             },
             event);
}

void Input::apply(const PointerDown& e) {
  if (!isPress(e)) {  // other mouse buttons: only the renderer's hooks care
    frame_.push_back(e);
    return;
  }
  if (isHeld(e.pointerId)) apply(PointerUp{static_cast<const PointerEvent&>(e)});  // a lost up event: lift it first
  if (!multiTouch_ && !pressed_.empty()) {
    if (!contains(ignored_, e.pointerId)) ignored_.push_back(e.pointerId);
    return;
  }
  // A leftover entry would swallow this press's moves and its lift.
  remove(ignored_, e.pointerId);
  frame_.push_back(e);
  pressed_.push_back(e.pointerId);
  // The role is not handed on: with fingers 0 and 1 down, lifting 0 leaves no primary while 1
  // stays held, and the next finger to land takes it.
  if (!primary_) {
    primary_ = e.pointerId;
    primaryWentDown_ = true;
    pointerPosition_ = e.position;
  }
  gestures_.down(e.pointerId, e.position);
}

void Input::apply(const PointerMove& e) {
  if (contains(ignored_, e.pointerId)) return;
  const bool held = isHeld(e.pointerId);
  if (!held && e.pointerId != kMousePointer) return;  // a finger we never saw land
  frame_.push_back(e);
  // The hovering mouse sets the position only while no primary exists, so it cannot pull it away
  // from a finger.
  if (primary_ == e.pointerId || (!primary_ && e.pointerId == kMousePointer)) pointerPosition_ = e.position;
  if (held) gestures_.move(e.pointerId, e.position);
}

void Input::apply(const PointerUp& e) {
  if (!isPress(e)) {
    frame_.push_back(e);
    return;
  }
  if (contains(ignored_, e.pointerId)) {
    remove(ignored_, e.pointerId);
    return;
  }
  if (!isHeld(e.pointerId)) return;
  frame_.push_back(e);
  remove(pressed_, e.pointerId);
  if (primary_ == e.pointerId) {
    primary_.reset();
    primaryWentUp_ = true;
    pointerPosition_ = e.position;
  }
  gestures_.up(e.pointerId, e.position, focused_);
}

void Input::apply(const KeyDown& e) {
  if (e.key == Key::Unknown || has(held_, e.key)) return;  // key repeat is not a new press
  held_[size_t(e.key)] = true;
  down_[size_t(e.key)] = true;
  frame_.push_back(e);
}

void Input::apply(const KeyUp& e) {
  if (e.key == Key::Unknown || !has(held_, e.key)) return;
  // down_ stays set, so a key tapped within one frame reports both down and up, with held_ false.
  held_[size_t(e.key)] = false;
  up_[size_t(e.key)] = true;
  frame_.push_back(e);
}

bool Input::padButton(PadButton b) const {
  return std::any_of(pads_.begin(), pads_.end(), [b](const Pad& p) { return p.held[size_t(b)]; });
}

Vec2 Input::stick() const {
  Vec2 strongest;
  float strongestLength = 0;
  for (const Pad& p : pads_) {
    const Vec2 v{p.axes[size_t(PadAxis::LeftX)], p.axes[size_t(PadAxis::LeftY)]};
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length > strongestLength) {
      strongest = v;
      strongestLength = length;
    }
  }
  // Radial, so a diagonal keeps its direction; rescaled so that the edge of the dead zone is 0.
  if (strongestLength <= kStickDeadZone) return {};
  const float scaled = std::min(1.0f, (strongestLength - kStickDeadZone) / (1.0f - kStickDeadZone));
  return strongest * (scaled / strongestLength);
}

Input::Pad& Input::pad(int number) {
  for (Pad& p : pads_)
    if (p.number == number) return p;
  // Events of a pad whose arrival was not seen (a script without the plug line) count too.
  pads_.push_back(Pad{number});
  return pads_.back();
}

void Input::apply(const PadButtonDown& e) {
  if (e.button >= PadButton::Count) return;
  Pad& p = pad(e.pad);
  if (p.held[size_t(e.button)]) return;
  p.held[size_t(e.button)] = true;
  padDown_[size_t(e.button)] = true;
  frame_.push_back(e);
}

void Input::apply(const PadButtonUp& e) {
  if (e.button >= PadButton::Count) return;
  Pad& p = pad(e.pad);
  if (!p.held[size_t(e.button)]) return;
  p.held[size_t(e.button)] = false;
  padUp_[size_t(e.button)] = true;
  frame_.push_back(e);
}

void Input::apply(const PadAxisMoved& e) {
  if (e.axis >= PadAxis::Count || !std::isfinite(e.value)) return;
  pad(e.pad).axes[size_t(e.axis)] = std::clamp(e.value, -1.0f, 1.0f);
  frame_.push_back(e);
}

void Input::unplug(int number) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [number](const Pad& p) { return p.number == number; });
  if (it == pads_.end()) return;
  for (size_t b = 0; b < it->held.size(); ++b)
    if (it->held[b]) apply(PadButtonUp{PadButton(b), number});
  // apply may not move the vector: the pad is looked up again.
  std::erase_if(pads_, [number](const Pad& p) { return p.number == number; });
}

void Input::releaseEverything() {
  for (size_t k = 0; k < held_.size(); ++k)
    if (held_[k]) apply(KeyUp{Key(k)});
  for (Pad& p : pads_) {
    for (size_t b = 0; b < p.held.size(); ++b)
      if (p.held[b]) apply(PadButtonUp{PadButton(b), p.number});
    p.axes.fill(0);  // a stick held over leaving the window would steer on its own
  }
  ignored_.clear();
  for (const Finger& f : std::vector<Finger>(gestures_.fingers())) {
    PointerUp up;
    up.position = f.position;
    up.pointerId = f.id;
    up.button = f.id == kMousePointer ? PointerButton::Left : PointerButton::Touch;
    apply(up);  // focused_ is false here: no swipe from a release we made up
  }
  pressed_.clear();
  primary_.reset();
}

}  // namespace engine
