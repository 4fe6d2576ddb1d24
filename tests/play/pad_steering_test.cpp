// A game controller steers the hanging brick: its cross nudges and drops as the arrow keys do,
// A is the single switch (a drop while the device plays with dragging), and the stick moves the
// brick as a slow drag would.
#include <gtest/gtest.h>

#include <string>

#include "data/device_settings.hpp"
#include "engine/input/simulated_pad.hpp"
#include "play/brick_actions.hpp"
#include "play/brick_input.hpp"
#include "play/stick_drag.hpp"
#include "support/play_fixture.hpp"

using namespace play_test;

namespace {

struct PadSteeringTest : PlayFixture {
  game::BrickActions& actions = game::BrickActions::Of(world);
  engine::SimulatedPad pad{[this](const engine::InputEvent& e) { input.feed(e); }};

  PadSteeringTest() { world.createObject("BrickInput").addComponent<game::BrickInput>().cam = camera; }
  game::Brick& hang(engine::Vec2 at) {
    game::Brick& b = spawn("brick_red", at);
    frames(1);
    actions.brick = &b;
    return b;
  }
  float x(const game::Brick& b) const { return b.transform().position().x; }
};

TEST_F(PadSteeringTest, TheCrossAndASteerAndDrop) {
  struct Case {
    const char* what;
    engine::PadButton button;
    float moved;
    bool drops;
  };
  for (const Case c : {Case{"left", engine::PadButton::DpadLeft, -0.5f, false},
                       Case{"right", engine::PadButton::DpadRight, 0.5f, false},
                       Case{"down", engine::PadButton::DpadDown, 0, true}, Case{"A", engine::PadButton::A, 0, true},
                       Case{"B", engine::PadButton::B, 0, false}, Case{"up", engine::PadButton::DpadUp, 0, false}}) {
    SCOPED_TRACE(c.what);
    game::Brick& b = hang({0, 20});
    const float x0 = x(b);
    pad.press(c.button);
    frames(20);
    EXPECT_NEAR(x(b) - x0, c.moved, 1e-3f);
    EXPECT_EQ(b.dropping() || b.isDown, c.drops);
    world.destroyNow(b.gameObject());
  }
}

// Without dragging, A is the switch: the first press brings its cue up, the next does the
// action shown (the turn starts on a nudge left).
TEST_F(PadSteeringTest, WithoutDraggingAIsTheSwitch) {
  game::DeviceSettings::Of(world).setPlayWithoutDragging(true);
  hang({0, 20});
  const int64_t before = actions.switchPresses();
  pad.press(engine::PadButton::A);
  frames(2);
  EXPECT_EQ(actions.switchPresses(), before + 1);
}

TEST_F(PadSteeringTest, TheStickMovesTheBrickAsASlowDrag) {
  const float pixels = game::kStickDragPixelsPerSecond;
  const struct {
    engine::Vec2 lean;
    float expectedPixelsPerSecond;
  } cases[] = {{{0.2f, 0}, 0}, {{1, 0}, pixels}, {{-1, 0}, -pixels}, {{0.625f, 0}, pixels / 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lean.x));
    game::Brick& b = hang({0, 20});
    const float x0 = x(b);
    pad.lean(c.lean);
    frames(30);  // half a second
    pad.lean({0, 0});
    frames(2);
    const float unitsPerPixel = 2 * camera->orthographicSize / 1280.0f;
    EXPECT_NEAR(x(b) - x0, c.expectedPixelsPerSecond * 0.5f * unitsPerPixel, 0.1f);
    world.destroyNow(b.gameObject());
  }
}

}  // namespace
