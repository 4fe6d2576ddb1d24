// Touch gestures in the manner of a touch-gesture library: fingers landing, dragging and
// lifting, the frame's drag delta of all fingers together, and swipes. The mouse counts as a
// finger while its left button is held, so the game plays the same with a mouse.
//
// Conventions: finger positions are canvas pixels with y down (like every pointer position);
// deltas (Finger::delta, dragDelta, Swipe::delta) are pixels with y UP, as gesture libraries
// report them: a finger moving down the screen gives a negative y.
//
// Gestures are filled by the Input service at the start of each frame; listeners are called
// then, after the whole frame's input has been applied, in the order down, drag, up, swipe.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/input_event.hpp"
#include "engine/input/signal.hpp"

namespace engine {

struct GestureSettings {
  float swipeMinDistance = 100;  ///< canvas pixels between landing and lifting (of 720 across)
  float swipeMaxSeconds = 0.5f;  ///< real seconds a finger may stay down and still swipe
};

struct Finger {
  int id = 0;                ///< kMousePointer for the mouse, else the finger number
  Vec2 position;             ///< canvas pixels, y down
  Vec2 startPosition;        ///< where it landed, canvas pixels, y down
  Vec2 delta;                ///< movement during this frame, pixels, y up
  double downTime = 0;       ///< real seconds (clock's unscaled time) of the frame it landed
  bool reanchoring = false;  ///< its next position moves it without a drag (the canvas moved)
};

enum class SwipeDirection : uint8_t { Left, Right, Up, Down };

struct Swipe {
  SwipeDirection direction = SwipeDirection::Left;
  int fingerId = 0;
  Vec2 start, end;    ///< canvas pixels, y down
  Vec2 delta;         ///< end - start, pixels, y up
  float seconds = 0;  ///< how long the finger was down, real seconds
};

class Gestures {
 public:
  GestureSettings settings;

  /// Movement of every finger during this frame, summed, pixels, y up. Zero without a drag.
  Vec2 dragDelta() const { return dragDelta_; }
  /// Fingers down now (including those that landed this frame).
  const std::vector<Finger>& fingers() const { return fingers_; }
  const std::vector<Finger>& fingersDownThisFrame() const { return downs_; }
  const std::vector<Finger>& fingersUpThisFrame() const { return ups_; }
  const std::vector<Swipe>& swipes() const { return swipes_; }
  /// The direction of the first swipe that ended this frame, if any.
  std::optional<SwipeDirection> swipedThisFrame() const;

  // Subscriptions; each lasts as long as the returned Connection.
  [[nodiscard]] Connection onFingerDown(std::function<void(const Finger&)> f) {
    return fingerDown_.connect(std::move(f));
  }
  /// Once per frame for every finger that moved during it.
  [[nodiscard]] Connection onDrag(std::function<void(const Finger&)> f) { return drag_.connect(std::move(f)); }
  [[nodiscard]] Connection onFingerUp(std::function<void(const Finger&)> f) { return fingerUp_.connect(std::move(f)); }
  [[nodiscard]] Connection onSwipe(std::function<void(const Swipe&)> f) { return swipe_.connect(std::move(f)); }

  /// The swipe a finger makes by moving `delta` (pixels, y up) in `seconds`; nothing when it is
  /// too short or too slow. The longer axis decides the direction.
  static std::optional<SwipeDirection> classify(Vec2 delta, float seconds, const GestureSettings& settings);

 private:
  friend class Input;
  void beginFrame(double now);
  void down(int id, Vec2 position);
  void move(int id, Vec2 position);
  void up(int id, Vec2 position, bool allowSwipe);
  /// The canvas moved under the fingers (the window changed size): each held finger's next
  /// position is where it now is, not a drag.
  void reanchor();
  void notify();
  Finger* find(int id);

  double now_ = 0;
  Vec2 dragDelta_;
  std::vector<Finger> fingers_;
  std::vector<Finger> downs_, ups_;
  std::vector<Swipe> swipes_;
  std::vector<int> moved_;       // ids that moved this frame, in first-move order
  std::vector<Finger> movedUp_;  // fingers that moved this frame and then lifted
  Signal<Finger> fingerDown_, drag_, fingerUp_;
  Signal<Swipe> swipe_;
};

}  // namespace engine
