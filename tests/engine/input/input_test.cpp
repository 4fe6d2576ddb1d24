#include "engine/input/input.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct InputTest : ::testing::Test {
  Clock clock;
  Input input{clock};
  void frame(double seconds = 1.0 / 60) {
    clock.unscaledTime += seconds;
    input.beginFrame();
  }
};

TEST_F(InputTest, KeyWentDownOnlyInItsFrame) {
  input.feed(KeyDown{Key::Space});
  frame();
  EXPECT_TRUE(input.keyDown(Key::Space));
  EXPECT_TRUE(input.key(Key::Space));
  input.feed(KeyDown{Key::Space});  // a repeat while held is no new press
  frame();
  EXPECT_FALSE(input.keyDown(Key::Space));
  EXPECT_TRUE(input.key(Key::Space));
  input.feed(KeyUp{Key::Space});
  frame();
  EXPECT_TRUE(input.keyUp(Key::Space));
  EXPECT_FALSE(input.key(Key::Space));
  frame();
  EXPECT_FALSE(input.keyUp(Key::Space));
}

TEST_F(InputTest, TapWithinOneFrameIsDownAndUpButNotHeld) {
  input.feed(KeyDown{Key::Enter});
  input.feed(KeyUp{Key::Enter});
  frame();
  EXPECT_TRUE(input.keyDown(Key::Enter));
  EXPECT_TRUE(input.keyUp(Key::Enter));
  EXPECT_FALSE(input.key(Key::Enter));
}

TEST_F(InputTest, BackKeyComesFromEscapeAndThePhoneBackButton) {
  struct Case {
    Key key;
    bool back;
  };
  for (const Case c : {Case{Key::Escape, true}, Case{Key::Back, true}, Case{Key::Space, false}}) {
    SCOPED_TRACE(int(c.key));
    input.feed(KeyDown{c.key});
    frame();
    EXPECT_EQ(input.backKeyDown(), c.back);
    EXPECT_EQ(input.backKey(), c.back);
    frame();
    EXPECT_FALSE(input.backKeyDown());  // held, no longer new
    input.feed(KeyUp{c.key});
    frame();
  }
}

TEST_F(InputTest, EventsFedDuringAFrameWaitForTheNext) {
  frame();
  input.feed(KeyDown{Key::A});
  EXPECT_FALSE(input.keyDown(Key::A));
  frame();
  EXPECT_TRUE(input.keyDown(Key::A));
}

TEST_F(InputTest, PrimaryPointerIsTheFirstPressUntilItLifts) {
  input.feed(mouseDown({10, 20}));
  frame();
  EXPECT_TRUE(input.pointerDown());
  EXPECT_TRUE(input.pointerPressed());
  EXPECT_EQ(input.pointerPosition(), (Vec2{10, 20}));

  input.feed(fingerDown(0, {500, 500}));  // a second pointer does not take over
  input.feed(mouseMove({30, 40}));
  frame();
  EXPECT_FALSE(input.pointerDown());
  EXPECT_EQ(input.pointerPosition(), (Vec2{30, 40}));

  input.feed(mouseUp({35, 45}));
  frame();
  EXPECT_TRUE(input.pointerUp());
  EXPECT_FALSE(input.pointerPressed());  // the finger still held was never primary
  EXPECT_EQ(input.pointerPosition(), (Vec2{35, 45}));
}

TEST_F(InputTest, RightMouseButtonIsNoPress) {
  input.feed(mouseDown({10, 20}, PointerButton::Right));
  frame();
  EXPECT_FALSE(input.pointerPressed());
  EXPECT_TRUE(input.gestures().fingers().empty());
  ASSERT_EQ(input.frameEvents().size(), 1u);  // still seen by whoever wants right clicks
}

TEST_F(InputTest, MultiTouchOffIgnoresTheSecondFingerUntilItLifts) {
  input.setMultiTouchEnabled(false);
  int ups = 0;
  Connection c = input.gestures().onFingerUp([&](const Finger&) { ++ups; });
  input.feed(fingerDown(0, {100, 100}));
  input.feed(fingerDown(1, {300, 300}));
  frame();
  EXPECT_EQ(input.gestures().fingers().size(), 1u);

  input.feed(fingerMove(1, {300, 400}));
  frame();
  EXPECT_EQ(input.gestures().dragDelta(), (Vec2{}));

  input.feed(fingerUp(0, {100, 100}));
  input.feed(fingerMove(1, {300, 500}));  // still ignored: it landed while the first was down
  input.feed(fingerUp(1, {300, 500}));
  frame();
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(input.gestures().dragDelta(), (Vec2{}));

  input.feed(fingerDown(1, {300, 300}));  // lands alone now: counts
  frame();
  EXPECT_TRUE(input.pointerDown());
  EXPECT_EQ(input.gestures().fingers().size(), 1u);
}

TEST_F(InputTest, MultiTouchOnCountsEveryFinger) {
  input.feed(fingerDown(0, {100, 100}));
  input.feed(fingerDown(1, {300, 300}));
  frame();
  EXPECT_EQ(input.gestures().fingers().size(), 2u);
}

TEST_F(InputTest, LosingFocusReleasesKeysAndFingersWithoutASwipe) {
  input.feed(KeyDown{Key::Left});
  input.feed(fingerDown(0, {100, 100}));
  frame();
  input.feed(fingerMove(0, {400, 100}));
  input.feed(FocusChanged{false});
  frame();
  EXPECT_FALSE(input.key(Key::Left));
  EXPECT_TRUE(input.keyUp(Key::Left));
  EXPECT_FALSE(input.pointerPressed());
  EXPECT_TRUE(input.gestures().fingers().empty());
  EXPECT_FALSE(input.gestures().swipedThisFrame());
}

// A resized window (or a change to full screen) puts the canvas elsewhere under a held finger:
// its next position jumps without the finger moving, which is no drag and no swipe.
TEST_F(InputTest, AResizeReanchorsHeldFingersInsteadOfCountingTheJumpAsADrag) {
  struct Case {
    const char* what;
    bool sameFrame;  // the jumped position arrives in the frame of the resize
  };
  for (const Case c : {Case{"the jump with the resize", true}, Case{"the jump a frame later", false}}) {
    SCOPED_TRACE(c.what);
    input.feed(fingerDown(0, {100, 600}));
    frame();
    input.feed(fingerMove(0, {110, 600}));
    frame();
    EXPECT_EQ(input.gestures().dragDelta(), (Vec2{10, 0}));
    input.feed(WindowResized{546, 972});
    if (!c.sameFrame) frame();
    input.feed(fingerMove(0, {686, 600}));
    frame();
    EXPECT_EQ(input.gestures().dragDelta(), (Vec2{}));
    input.feed(fingerMove(0, {696, 600}));
    frame();
    EXPECT_EQ(input.gestures().dragDelta(), (Vec2{10, 0}));
    input.feed(fingerUp(0, {696, 600}));
    frame();
    EXPECT_FALSE(input.gestures().swipedThisFrame());  // 20 pixels moved, not 596
    frame(1);
  }
}

TEST_F(InputTest, QuitStaysRequestedAndResizeLastsOneFrame) {
  input.feed(WindowResized{800, 600});
  input.feed(QuitRequested{});
  frame();
  ASSERT_TRUE(input.resizedThisFrame());
  EXPECT_EQ(input.resizedThisFrame()->width, 800);
  frame();
  EXPECT_FALSE(input.resizedThisFrame());
  EXPECT_TRUE(input.quitRequested());
}

}  // namespace
