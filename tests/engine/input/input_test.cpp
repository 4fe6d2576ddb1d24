#include "engine/input/input.hpp"
#include "engine/input/simulated_pad.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct InputTest : ::testing::Test {
  Clock clock;
  Input input{clock};
  void frame(double seconds = 1.0 / 60) {
    // Only the unscaled time is moved, and it moves before the events are taken in.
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
  // A press shorter than a frame must not get lost, so both edges are reported though the key ends
  // up released.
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
  // State stays the same for the whole frame, so everyone who asks during it gets the same answer.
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

  // The mouse landed first and stays primary until its own button lifts, so the position goes on
  // following the mouse.
  input.feed(fingerDown(0, {500, 500}));  // a second pointer does not take over
  input.feed(mouseMove({30, 40}));
  frame();
  EXPECT_FALSE(input.pointerDown());
  EXPECT_EQ(input.pointerPosition(), (Vec2{30, 40}));

  input.feed(mouseUp({35, 45}));
  frame();
  EXPECT_TRUE(input.pointerUp());
  EXPECT_FALSE(input.pointerPressed());  // the finger still held was never primary
  // The lift carries its own position, and that is the one reported in the frame of the lift.
  EXPECT_EQ(input.pointerPosition(), (Vec2{35, 45}));
}

TEST_F(InputTest, RightMouseButtonIsNoPress) {
  input.feed(mouseDown({10, 20}, PointerButton::Right));
  frame();
  EXPECT_FALSE(input.pointerPressed());
  // A right press makes no finger either, so it cannot drag or swipe.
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

  // An ignored finger moves without adding to the drag.
  input.feed(fingerMove(1, {300, 400}));
  frame();
  EXPECT_EQ(input.gestures().dragDelta(), (Vec2{}));

  // Finger 0 lifts first in the queue, so finger 1 is the only one down when its next move comes.
  // Being alone is not enough; it has to land again.
  input.feed(fingerUp(0, {100, 100}));
  input.feed(fingerMove(1, {300, 500}));  // still ignored: it landed while the first was down
  input.feed(fingerUp(1, {300, 500}));
  frame();
  // Only finger 0's lift is heard: a finger whose landing was ignored must not report a lift.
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
  // 300 pixels within a frame would be long and quick enough for a swipe if the finger had lifted
  // normally.
  input.feed(fingerMove(0, {400, 100}));
  input.feed(FocusChanged{false});
  frame();
  EXPECT_FALSE(input.key(Key::Left));
  // The release forced by losing focus shows up as an ordinary key up, so code waiting for one is
  // not left hanging.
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
  // An assert and not an expect, since the next line reads through the optional and needs it to
  // hold a value.
  ASSERT_TRUE(input.resizedThisFrame());
  EXPECT_EQ(input.resizedThisFrame()->width, 800);
  frame();
  EXPECT_FALSE(input.resizedThisFrame());
  // The request was fed a frame earlier and still stands, so a caller that missed the first frame
  // can see it.
  EXPECT_TRUE(input.quitRequested());
}

}  // namespace

namespace {

struct PadInputTest : InputTest {
  SimulatedPad pad{[this](const InputEvent& e) { input.feed(e); }};
  SimulatedPad second{[this](const InputEvent& e) { input.feed(e); }, 1};
};

// The stick's dead zone: a resting stick that is worn off centre steers nothing; past it the lean
// grows from 0 so that a slight push is a slight steer, full tilt is 1, and a diagonal keeps its
// direction.
TEST_F(PadInputTest, TheStickHasARadialDeadZone) {
  const float edge = Input::kStickDeadZone;
  const struct {
    Vec2 raw;
    Vec2 expected;
  } cases[] = {
      {{0, 0}, {0, 0}},
      {{0.2f, 0}, {0, 0}},
      {{0.15f, -0.15f}, {0, 0}},  // 0.21 from the centre
      {{-edge, 0}, {0, 0}},
      {{0, 1}, {0, 1}},
      {{-1, 0}, {-1, 0}},
      {{(1 + edge) / 2, 0}, {0.5f, 0}},
      {{0.6f, 0.8f}, {0.6f, 0.8f}},   // full tilt on a diagonal
      {{1, 1}, {0.7071f, 0.7071f}},   // a square stick's corner is no more than full tilt
      {{-0.3f, -0.4f}, {-0.2f, -0.26667f}},  // halfway between the edge and full tilt: a third
      {{5, 0}, {1, 0}},  // out of range: clamped
  };
  for (const auto& c : cases) {
    pad.lean(c.raw);
    frame();
    EXPECT_NEAR(input.stick().x, c.expected.x, 1e-4f) << c.raw.x << "," << c.raw.y;
    EXPECT_NEAR(input.stick().y, c.expected.y, 1e-4f) << c.raw.x << "," << c.raw.y;
  }
}

TEST_F(PadInputTest, ButtonsGoDownAndUpInTheirFramesOnAnyPad) {
  pad.plugIn();
  second.plugIn();
  frame();
  EXPECT_EQ(input.padsConnected(), 2);
  pad.hold(PadButton::A);
  frame();
  EXPECT_TRUE(input.padButtonDown(PadButton::A));
  EXPECT_TRUE(input.padButton(PadButton::A));
  pad.hold(PadButton::A);  // a repeat while held is no new press
  frame();
  EXPECT_FALSE(input.padButtonDown(PadButton::A));
  second.hold(PadButton::A);  // another hand's press is its own, though the first still holds
  frame();
  EXPECT_TRUE(input.padButtonDown(PadButton::A));
  pad.release(PadButton::A);
  frame();
  EXPECT_TRUE(input.padButtonUp(PadButton::A));
  EXPECT_TRUE(input.padButton(PadButton::A));  // the second still holds it
  second.press(PadButton::DpadLeft);
  frame();
  EXPECT_TRUE(input.padButtonDown(PadButton::DpadLeft));
  EXPECT_TRUE(input.padButtonUp(PadButton::DpadLeft));
  EXPECT_FALSE(input.padButton(PadButton::DpadLeft));
}

// A pad pulled out while a button and the stick are held must not leave them held for good.
TEST_F(PadInputTest, UnpluggingLetsGoOfWhatThePadHeld) {
  pad.plugIn();
  pad.hold(PadButton::A);
  pad.lean({-1, 0});
  frame();
  ASSERT_TRUE(input.padButton(PadButton::A));
  ASSERT_LT(input.stick().x, -0.9f);
  pad.unplug();
  frame();
  EXPECT_FALSE(input.padButton(PadButton::A));
  EXPECT_TRUE(input.padButtonUp(PadButton::A));
  EXPECT_EQ(input.stick(), (Vec2{0, 0}));
  EXPECT_EQ(input.padsConnected(), 0);
}

TEST_F(PadInputTest, LosingTheWindowLetsGoOfThePadsToo) {
  pad.hold(PadButton::B);
  pad.lean({0.9f, 0});
  frame();
  input.feed(FocusChanged{false});
  frame();
  EXPECT_FALSE(input.padButton(PadButton::B));
  EXPECT_EQ(input.stick(), (Vec2{0, 0}));
}

// B is the back key, as Escape and the phone's back button are.
TEST_F(PadInputTest, BIsTheBackKey) {
  pad.hold(PadButton::B);
  frame();
  EXPECT_TRUE(input.backKeyDown());
  EXPECT_TRUE(input.backKey());
  frame();
  EXPECT_FALSE(input.backKeyDown());
  EXPECT_TRUE(input.backKey());
  pad.release(PadButton::B);
  pad.press(PadButton::A);
  frame();
  EXPECT_FALSE(input.backKeyDown());
  EXPECT_FALSE(input.backKey());
}

}  // namespace
