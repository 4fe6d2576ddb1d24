#include "engine/input/input.hpp"

#include <algorithm>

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
  remove(ignored_, e.pointerId);
  frame_.push_back(e);
  pressed_.push_back(e.pointerId);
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
  held_[size_t(e.key)] = false;
  up_[size_t(e.key)] = true;
  frame_.push_back(e);
}

void Input::releaseEverything() {
  for (size_t k = 0; k < held_.size(); ++k)
    if (held_[k]) apply(KeyUp{Key(k)});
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
