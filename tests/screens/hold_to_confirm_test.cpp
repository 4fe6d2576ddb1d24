// The button that has to be held (the reset's confirmation): only one unbroken hold of the whole
// time gets through; taps, however many, and holds let go early add up to nothing.
#include <gtest/gtest.h>

#include "engine/input/input_event.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "screens/hold_to_confirm.hpp"
#include "support/frame.hpp"

namespace {

using testing_support::kFrame;

class HoldToConfirmTest : public ::testing::Test {
 protected:
  HoldToConfirmTest() {
    engine::GameObject& o = world.createObject("HoldButton");
    hold = &o.addComponent<game::HoldToConfirm>();
    hold->ring = &world.createObject("Ring", &o).addComponent<engine::UiImage>();
    hold->onHeld = [this] { ++helds; };
    step(1);
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }
  void down(int finger = 0) { hold->onPointerDown(engine::PointerEvent{{0, 0}, finger}); }
  void up(int finger = 0) { hold->onPointerUp(engine::PointerEvent{{0, 0}, finger}); }
  /// Holds for `frames` frames, then lets go.
  void holdFor(int frames, int finger = 0) {
    down(finger);
    step(frames);
    up(finger);
    step(1);
  }

  engine::World world;
  game::HoldToConfirm* hold = nullptr;
  int helds = 0;
};

TEST_F(HoldToConfirmTest, OnlyAWholeUnbrokenHoldGetsThrough) {
  constexpr int kWhole = int(game::HoldToConfirm::kHoldSeconds * 60);
  struct Case {
    const char* what;
    std::vector<int> holds;  // frames each, one after another
    int helds;
  };
  for (const Case& c :
       {Case{"a tap", {3}, 0}, Case{"a hundred taps", std::vector<int>(100, 4), 0},
        Case{"a hold a little too short", {kWhole - 10}, 0},
        Case{"two holds of more than half the time", {kWhole * 2 / 3, kWhole * 2 / 3}, 0},
        Case{"the whole hold", {kWhole + 2}, 1}, Case{"held on for twice the time", {kWhole * 2 + 2}, 1}}) {
    helds = 0;
    for (int frames : c.holds) holdFor(frames);
    EXPECT_EQ(helds, c.helds) << c.what;
    EXPECT_EQ(hold->ring->fillAmount, 0.0f) << c.what << ": the ring empties when let go";
  }
}

TEST_F(HoldToConfirmTest, TheRingShowsTheHoldAndASecondFingerChangesNothing) {
  down(0);
  step(90);
  EXPECT_NEAR(hold->ring->fillAmount, 0.5f, 0.02f);
  down(1);  // a second finger does not start the hold again
  up(1);    // nor does lifting it end the first one
  step(95);
  EXPECT_EQ(helds, 1);
}

TEST_F(HoldToConfirmTest, HidingTheButtonEndsTheHold) {
  down();
  step(150);
  hold->gameObject().setActive(false);
  step(10);
  hold->gameObject().setActive(true);
  step(60);
  EXPECT_EQ(helds, 0);
  EXPECT_FALSE(hold->holding());
}

}  // namespace
