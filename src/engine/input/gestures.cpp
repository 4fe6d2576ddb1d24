/*
 * Turns pointer events into the frame's finger lists, drag deltas and swipes. beginFrame sets the
 * time and clears what the last frame gathered, but keeps the fingers still held. Then down, move
 * and up apply the events, and notify passes the gathered results to the listeners. A swipe is
 * judged only when its finger lifts, over the whole path since landing.
 */
#include "engine/input/gestures.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Canvas y points down; gesture deltas point up.
Vec2 upward(Vec2 canvasDelta) { return {canvasDelta.x, -canvasDelta.y}; }
}  // namespace

std::optional<SwipeDirection> Gestures::swipedThisFrame() const {
  if (swipes_.empty()) return std::nullopt;
  return swipes_.front().direction;
}

std::optional<SwipeDirection> Gestures::classify(Vec2 delta, float seconds, const GestureSettings& s) {
  if (seconds > s.swipeMaxSeconds || delta.length() < s.swipeMinDistance) return std::nullopt;
  // A tie goes to the horizontal: (80, -80) is a swipe to the right.
  if (std::abs(delta.x) >= std::abs(delta.y)) return delta.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
  return delta.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
}

void Gestures::beginFrame(double now) {
  now_ = now;
  dragDelta_ = {};
  downs_.clear();
  ups_.clear();
  swipes_.clear();
  moved_.clear();
  movedUp_.clear();
  for (Finger& f : fingers_) f.delta = {};
}

Finger* Gestures::find(int id) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
  return it == fingers_.end() ? nullptr : &*it;
}

void Gestures::down(int id, Vec2 position) {
  if (find(id)) up(id, position, false);  // a lost up event: start afresh
  Finger f;
  f.id = id;
  f.position = f.startPosition = position;
  f.downTime = now_;
  fingers_.push_back(f);
  downs_.push_back(f);
}

void Gestures::move(int id, Vec2 position) {
  Finger* f = find(id);
  if (!f) return;
  if (f->reanchoring) {
    // The whole finger's path moves with the canvas, so a swipe measures only real movement.
    f->startPosition += position - f->position;
    f->position = position;
    f->reanchoring = false;
    return;
  }
  const Vec2 d = upward(position - f->position);
  f->position = position;
  if (d == Vec2{}) return;
  f->delta += d;
  dragDelta_ += d;
  // The id is noted once however often the finger moves, so listeners get one drag with the summed
  // delta.
  if (std::find(moved_.begin(), moved_.end(), id) == moved_.end()) moved_.push_back(id);
}

void Gestures::reanchor() {
  for (Finger& f : fingers_) f.reanchoring = true;
}

void Gestures::up(int id, Vec2 position, bool allowSwipe) {
  // Applies the last stretch first, so that the drag and the swipe both include the lifting
  // position.
  move(id, position);
  Finger* f = find(id);
  if (!f) return;
  // Copied because the erase below invalidates `f`.
  const Finger lifted = *f;
  fingers_.erase(fingers_.begin() + (f - fingers_.data()));
  if (auto it = std::find(moved_.begin(), moved_.end(), id); it != moved_.end()) {
    moved_.erase(it);
    // The id alone would no longer find this finger in notify, or would find a new one that landed
    // under the same id, so the lifted copy is kept for the drag event.
    movedUp_.push_back(lifted);
  }
  ups_.push_back(lifted);
  if (!allowSwipe) return;
  const Vec2 total = upward(lifted.position - lifted.startPosition);
  // Both times are frame times: landing and lifting within one frame gives 0 seconds.
  const float seconds = float(now_ - lifted.downTime);
  if (auto dir = classify(total, seconds, settings))
    swipes_.push_back({*dir, id, lifted.startPosition, lifted.position, total, seconds});
}

void Gestures::notify() {
  // Copies: listeners may read the frame's state, but must not see it change under them.
  const auto downs = downs_;
  for (const Finger& f : downs) fingerDown_.emit(f);
  // Fingers that have lifted come first, then those still held, in the order they first moved.
  std::vector<Finger> dragged = movedUp_;
  for (int id : moved_)
    if (Finger* f = find(id)) dragged.push_back(*f);
  for (const Finger& f : dragged) drag_.emit(f);
  const auto ups = ups_;
  for (const Finger& f : ups) fingerUp_.emit(f);
  const auto swipes = swipes_;
  for (const Swipe& s : swipes) swipe_.emit(s);
}

}  // namespace engine
