/*
 * Checks how fed pointer events become fingers, drags and swipes, and how listeners are told of
 * them. Events are queued with feed() and take effect at the next beginFrame, which also drops the
 * drag and swipe of the frame before. Positions go in as canvas pixels with y down, while drag
 * deltas come out with y up. The last tests cover the connections that keep a listener subscribed,
 * also when they are moved or outlive their signal.
 */
#include "engine/input/gestures.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.hpp"

using namespace engine;

namespace {

struct GesturesTest : ::testing::Test {
  Clock clock;
  Input input{clock};
  Gestures& gestures = input.gestures();
  // The clock moves before the events are taken in, so they belong to the new time. This is how
  // the swipe cases set the time between landing and lifting.
  void frame(double seconds = 1.0 / 60) {
    clock.unscaledTime += seconds;
    input.beginFrame();
  }
};

TEST_F(GesturesTest, DragDeltaSumsEveryFingerOfTheFrameWithYUp) {
  input.feed(fingerDown(0, {100, 100}));
  input.feed(fingerDown(1, {300, 300}));
  frame();
  EXPECT_EQ(gestures.dragDelta(), (Vec2{}));  // landing is no drag

  input.feed(fingerMove(0, {110, 120}));  // right 10, down the screen 20
  input.feed(fingerMove(0, {115, 130}));  // two moves of one finger in one frame add up
  input.feed(fingerMove(1, {300, 200}));  // up the screen 100
  frame();
  // Finger 0 goes from (100, 100) to (115, 130), which is (15, -30) with y up; finger 1 adds (0,
  // 100). The sum is (15, 70).
  EXPECT_EQ(gestures.dragDelta(), (Vec2{15, -30 + 100}));

  frame();
  EXPECT_EQ(gestures.dragDelta(), (Vec2{}));
}

TEST_F(GesturesTest, MovementBeforeALiftStillCountsInItsFrame) {
  input.feed(fingerDown(0, {100, 100}));
  frame();
  // No move is fed, so the 60 pixels down the screen have to come from the position of the lift
  // itself.
  input.feed(fingerUp(0, {100, 160}));
  frame();
  EXPECT_EQ(gestures.dragDelta(), (Vec2{0, -60}));
}

TEST_F(GesturesTest, MouseCountsAsAFingerOnlyWhileItsButtonIsHeld) {
  input.feed(mouseMove({10, 10}));
  // The button is up, so these 40 pixels are hovering and not a drag.
  input.feed(mouseMove({50, 10}));
  frame();
  EXPECT_EQ(gestures.dragDelta(), (Vec2{}));
  input.feed(mouseDown({50, 10}));
  input.feed(mouseMove({80, 10}));
  frame();
  EXPECT_EQ(gestures.dragDelta(), (Vec2{30, 0}));
}

TEST_F(GesturesTest, SwipeTable) {
  struct Case {
    const char* name;
    Vec2 move;       // canvas pixels, y down
    double seconds;  // from landing to lifting
    std::optional<SwipeDirection> expected;
  };
  // The longer axis decides the direction: (120, -90) is Right since 120 is more than 90. A swipe
  // also has to be long and quick enough, so 60 pixels in 0.1 s and 300 pixels in 1 s both give
  // none.
  const Case cases[] = {
      {"right", {150, 0}, 0.2, SwipeDirection::Right},
      {"left", {-150, 10}, 0.2, SwipeDirection::Left},
      {"up the screen", {0, -150}, 0.2, SwipeDirection::Up},
      {"down the screen", {-20, 150}, 0.2, SwipeDirection::Down},
      {"mostly sideways", {120, -90}, 0.3, SwipeDirection::Right},
      {"too short", {60, 0}, 0.1, std::nullopt},
      {"too slow", {300, 0}, 1.0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<SwipeDirection> heard;
    // The connection ends with each pass of the loop, before the variable its listener writes to
    // goes away.
    Connection conn = gestures.onSwipe([&](const Swipe& s) { heard = s.direction; });
    input.feed(fingerDown(0, {300, 600}));
    frame();
    input.feed(fingerUp(0, Vec2{300, 600} + c.move));
    frame(c.seconds);
    EXPECT_EQ(gestures.swipedThisFrame(), c.expected);
    EXPECT_EQ(heard, c.expected);
    // A swipe is seen for one frame only. The finger is up by now, so the next case can land it
    // anew.
    frame();
    EXPECT_FALSE(gestures.swipedThisFrame());
  }
}

TEST_F(GesturesTest, ListenersHearDownDragUpSwipeInOrder) {
  std::string heard;
  Connection a = gestures.onFingerDown([&](const Finger& f) { heard += "down" + std::to_string(f.id) + " "; });
  Connection b = gestures.onDrag([&](const Finger& f) { heard += "drag" + std::to_string(int(f.delta.x)) + " "; });
  Connection c = gestures.onFingerUp([&](const Finger&) { heard += "up "; });
  Connection d = gestures.onSwipe([&](const Swipe&) { heard += "swipe"; });
  input.feed(fingerDown(0, {100, 100}));
  input.feed(fingerMove(0, {250, 100}));
  input.feed(fingerUp(0, {250, 100}));
  // The whole gesture falls within one frame, yet its listeners are still called in the order of
  // the events, with the swipe after the lift.
  frame();
  EXPECT_EQ(heard, "down0 drag150 up swipe");
}

TEST_F(GesturesTest, SubscriptionsEndWithTheirConnection) {
  int downs = 0;
  {
    Connection c = gestures.onFingerDown([&](const Finger&) { ++downs; });
    input.feed(fingerDown(0, {1, 1}));
    frame();
    EXPECT_TRUE(c.connected());
  }
  // The finger has to lift before it can land again; the second landing would raise the count to 2
  // if the listener were still subscribed.
  input.feed(fingerUp(0, {1, 1}));
  input.feed(fingerDown(0, {1, 1}));
  frame();
  EXPECT_EQ(downs, 1);
}

TEST_F(GesturesTest, AListenerMayDisconnectItselfWhileHearing) {
  int drags = 0;
  // Declared before it is assigned, since the listener captures it by reference and uses it to end
  // its own subscription.
  Connection c;
  c = gestures.onDrag([&](const Finger&) {
    ++drags;
    // This drops the listener while the signal is still calling it, so the signal must not destroy
    // or skip over what it is walking through.
    c.disconnect();
  });
  input.feed(fingerDown(0, {1, 1}));
  input.feed(fingerMove(0, {5, 1}));
  frame();
  input.feed(fingerMove(0, {9, 1}));
  frame();
  EXPECT_EQ(drags, 1);
  EXPECT_FALSE(c.connected());
}

TEST(SignalTest, ConnectionOutlivingItsSignalIsHarmless) {
  Connection c;
  {
    Signal<int> s;
    c = s.connect([](int) {});
    EXPECT_EQ(s.size(), 1u);
  }
  // The signal is destroyed by now, so disconnecting must not reach into it.
  c.disconnect();
  EXPECT_FALSE(c.connected());
}

TEST(SignalTest, MovedConnectionKeepsTheSubscription) {
  Signal<int> s;
  int sum = 0;
  Connection moved;
  {
    Connection c = s.connect([&](int v) { sum += v; });
    // The emptied connection dies at the end of this block and must not take the subscription with
    // it.
    moved = std::move(c);
  }
  s.emit(3);
  EXPECT_EQ(sum, 3);
  // Assigning over a connection ends the subscription it held, so the second emit adds nothing.
  moved = Connection{};
  s.emit(3);
  EXPECT_EQ(sum, 3);
}

}  // namespace
