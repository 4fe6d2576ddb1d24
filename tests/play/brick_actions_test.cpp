/*
 * Checks the ways of steering a hanging brick without dragging it: nudges, a drop, taps, keys and
 * a single switch whose offered action changes with time. The fixture spawns a brick, runs a frame
 * and makes it the one that the actions steer. Tests then call the actions directly, or feed
 * finger and key events through a BrickInput, and run frames until the move has played out. Cases
 * in a loop share one world, so each destroys its brick before the next one hangs.
 */
#include "play/brick_actions.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "data/device_settings.hpp"
#include "play/brick_input.hpp"
#include "support/play_fixture.hpp"

using namespace play_test;

namespace {

using game::BrickAction;

struct BrickActionsTest : PlayFixture {
  game::BrickActions& actions = game::BrickActions::Of(world);

  /// A brick hanging at `at`, the one the actions steer.
  game::Brick& hang(engine::Vec2 at) {
    game::Brick& b = spawn("brick_red", at);
    // The brick gets one frame to start up before it is handed to the actions.
    frames(1);
    actions.brick = &b;
    return b;
  }
  void withoutDragging(bool on) { game::DeviceSettings::Of(world).setPlayWithoutDragging(on); }
  float x(const game::Brick& b) const { return b.transform().position().x; }
};

TEST_F(BrickActionsTest, ANudgeMovesTheBrickAQuarterOfItsWidthOverAFewSteps) {
  struct Case {
    const char* what;
    int lefts, rights;
    float moved;  // world units; the test brick is 2 wide
  };
  // A quarter of 2 units is 0.5. The nudges of a case are asked for without a frame in between and
  // must add up, so three lefts make -1.5, and a left and a right cancel out.
  for (const Case c : {Case{"one left", 1, 0, -0.5f}, Case{"one right", 0, 1, 0.5f}, Case{"three left", 3, 0, -1.5f},
                       Case{"left and back", 1, 1, 0}}) {
    SCOPED_TRACE(c.what);
    game::Brick& b = hang({0, 20});
    const float x0 = x(b);
    for (int i = 0; i < c.lefts; ++i) EXPECT_TRUE(actions.nudgeLeft());
    for (int i = 0; i < c.rights; ++i) EXPECT_TRUE(actions.nudgeRight());
    frames(30);
    EXPECT_NEAR(x(b) - x0, c.moved, 1e-3f);
    EXPECT_FALSE(b.isDown);
    world.destroyNow(b.gameObject());
  }
}

TEST_F(BrickActionsTest, NudgesStopAtTheScreensHalfWidth) {
  game::Brick& b = hang({6.5f, 20});
  // 26 units of view over 1280 pixels make half of 720 pixels about 7.31 units. Eight nudges from
  // 6.5 would reach 10.5, well past that.
  const float half = b.UnitsPerPixel() * 720 * 0.5f;
  for (int i = 0; i < 8; ++i) actions.nudgeRight();
  frames(40);
  EXPECT_NEAR(x(b), half, 1e-3f);
}

TEST_F(BrickActionsTest, ANudgeIntoTheTowerStopsAtItWithoutAFling) {
  block(2.6f, 20.5f, {2, 1});  // from x = 1.6, 0.6 beside the brick's right edge
  game::Brick& b = hang({0, 20});
  for (int i = 0; i < 4; ++i) actions.nudgeRight();  // 2 units: through the block if nothing stopped it
  frames(30);
  // Touching the block sideways counts as landing, so the brick is down and takes no further
  // nudges.
  EXPECT_TRUE(b.isDown);
  EXPECT_NEAR(x(b), 0.6f, 0.05f);
  // A second look after 20 more frames shows that the brick was not thrown back by the contact.
  frames(20);
  EXPECT_NEAR(x(b), 0.6f, 0.05f);
  EXPECT_NEAR(b.body->velocity().x, 0.0f, 0.5f);
}

TEST_F(BrickActionsTest, ADroppedBrickFallsAtOnceAndSetsDownOnTheTower) {
  // The block's top is at 5.5. With the standing brick, 1 high, the tower reaches 6.5, which is
  // where the dropped brick must come to rest.
  block(0, 5, {4, 1});
  // The tower: one brick standing on the block.
  game::Brick& standing = spawn("brick_red", {0, 5.5f});
  frames(1);
  // A collision without contact data still lands the brick, which saves the test from waiting for
  // it to sink.
  standing.OnCollision(nullptr);
  frames(30);
  // Taken after 30 frames of settling, so that a later difference comes from the drop.
  const engine::Vec3 stood = standing.transform().position();

  game::Brick& b = hang({0, 20});
  EXPECT_TRUE(actions.drop());
  // 13.5 units: the steady sink would take 450 steps (9 s).
  float fastestBelow = 0;  // world units per second the standing brick is knocked at
  // A blow lasts only a moment, so the speed is sampled in each frame and the highest value is
  // kept.
  for (int i = 0; i < 60; ++i) {
    frames(1);
    fastestBelow = std::max(fastestBelow, standing.body->velocity().length());
  }
  EXPECT_TRUE(b.isDown);
  EXPECT_NEAR(b.transform().position().y, 6.5f, 0.05f);
  EXPECT_LT(fastestBelow, 1.0f) << "the drop struck the tower";
  EXPECT_NEAR(standing.transform().position().y, stood.y, 0.05f);
}

TEST_F(BrickActionsTest, OnlyAHangingBrickThatMayMoveTakesActions) {
  struct Case {
    // These are plain function pointers, so the lambdas capture nothing and get the fixture and
    // the brick as arguments.
    const char* what;
    void (*setUp)(BrickActionsTest&, game::Brick&);
  };
  const Case cases[] = {
      {"held by the baby game", [](BrickActionsTest&, game::Brick& b) { b.canMove = false; }},
      {"down", [](BrickActionsTest&, game::Brick& b) { b.OnCollision(nullptr); }},
      {"the game paused", [](BrickActionsTest& t, game::Brick&) { t.world.clock().timeScale = 0; }},
      {"already dropped", [](BrickActionsTest& t, game::Brick&) { t.actions.drop(); }},
      {"put away at the run's end", [](BrickActionsTest&, game::Brick& b) { b.gameObject().setActive(false); }},
      {"gone", [](BrickActionsTest& t, game::Brick& b) { t.world.destroyNow(b.gameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::Brick& b = hang({0, 20});
    c.setUp(*this, b);
    EXPECT_FALSE(actions.nudgeLeft());
    EXPECT_FALSE(actions.nudgeRight());
    EXPECT_FALSE(actions.drop());
    // Undoes the paused case; with the clock stopped, the next brick's first frame would pass no
    // time.
    world.clock().timeScale = 1;
    // In the last case the brick is already destroyed and b must not be touched, so the handle is
    // asked and not b.
    if (actions.brick) world.destroyNow(b.gameObject());
  }
}

TEST_F(BrickActionsTest, WithoutDraggingTheFingersMovesAreLeft) {
  for (const bool without : {false, true}) {
    SCOPED_TRACE(without ? "without dragging" : "dragging");
    withoutDragging(without);
    game::Brick& b = hang({0, 20});
    const float x0 = x(b);
    engine::Vec2 finger{360, 600};
    input.feed(engine::fingerDown(0, finger));
    frames(1);
    // Ten moves of 10 pixels make 100 pixels, about 2 units, far more than the tolerance of either
    // check.
    for (int i = 0; i < 10; ++i) {
      finger.x += 10;
      input.feed(engine::fingerMove(0, finger));
      frames(1);
    }
    input.feed(engine::fingerUp(0, finger));
    frames(2);
    if (without) EXPECT_NEAR(x(b), x0, 1e-4f);
    else
      EXPECT_NEAR(x(b) - x0, 100 * b.UnitsPerPixel(), 1e-3f);
    world.destroyNow(b.gameObject());
  }
}

TEST_F(BrickActionsTest, WhileDraggingTheSwitchDrops) {
  game::Brick& b = hang({0, 20});
  actions.switchPress();
  // With dragging on, the switch drops at the first press, and the form stays Drag instead of
  // changing to Switch.
  EXPECT_TRUE(b.dropping());
  EXPECT_EQ(actions.form(), game::SteeringForm::Drag);
}

TEST_F(BrickActionsTest, TheSwitchsTurnGoesLeftRightDropAndAPressDoesTheOneShown) {
  withoutDragging(true);
  game::Brick& b = hang({0, 20});
  const float x0 = x(b);
  EXPECT_EQ(actions.form(), game::SteeringForm::Tap);
  // The first press brings the mark up and moves nothing.
  actions.switchPress();
  EXPECT_EQ(actions.form(), game::SteeringForm::Switch);
  EXPECT_EQ(actions.switchAction(), BrickAction::NudgeLeft);
  frames(10);
  EXPECT_NEAR(x(b), x0, 1e-4f);

  const double turn = game::BrickActions::kScanSeconds;
  // Nine tenths of a turn is not enough to move on to the next action.
  actions.advanceScan(turn * 0.9);
  EXPECT_EQ(actions.switchAction(), BrickAction::NudgeLeft);
  // A press holds the turn for a whole turn again, so a second press repeats it.
  actions.switchPress();
  actions.advanceScan(turn * 0.9);
  actions.switchPress();
  frames(20);
  // Two presses of 0.5 each make -1.0; the very first press only brought up the mark.
  EXPECT_NEAR(x(b) - x0, -1.0f, 1e-3f);
  // Without the restart at the second press, 0.9 + 0.2 = 1.1 turns would already have moved on to
  // the right nudge.
  actions.advanceScan(turn * 0.2);
  EXPECT_EQ(actions.switchAction(), BrickAction::NudgeLeft);
  actions.advanceScan(turn);
  EXPECT_EQ(actions.switchAction(), BrickAction::NudgeRight);
  actions.advanceScan(turn);
  EXPECT_EQ(actions.switchAction(), BrickAction::Drop);
  actions.switchPress();
  EXPECT_TRUE(b.dropping());
  EXPECT_EQ(actions.switchAction(), std::nullopt) << "a dropped brick takes nothing more";

  // The next brick starts its turn at the left again, and a tap puts the switch's mark away.
  world.destroyNow(b.gameObject());
  hang({0, 20});
  EXPECT_EQ(actions.switchAction(), BrickAction::NudgeLeft);
  // A tap means that the player is using the screen again, so the form goes back from Switch to
  // Tap.
  actions.tapped();
  EXPECT_EQ(actions.form(), game::SteeringForm::Tap);
}

TEST_F(BrickActionsTest, WhileTheBabyCanBeCalledTheSwitchsTurnComesToTheHeroButtonToo) {
  struct Case {
    const char* what;
    bool brickHangs;
    bool callable;
    std::optional<BrickAction> afterDrop;  // the turn after the drop's, with a brick hanging
    int calls;                             // by a press while that turn is shown
  };
  for (const Case c : {Case{"a villain and a full gauge", true, true, BrickAction::CallBaby, 1},
                       Case{"the button cannot be pressed", true, false, BrickAction::NudgeLeft, 0},
                       Case{"no brick hangs", false, true, BrickAction::CallBaby, 1},
                       Case{"nothing to do", false, false, std::nullopt, 0}}) {
    SCOPED_TRACE(c.what);
    withoutDragging(true);
    game::Brick* b = c.brickHangs ? &hang({0, 20}) : nullptr;
    // Empties the handle, so that the actions see no brick to steer.
    if (!b) actions.brick = {};
    bool callable = c.callable;
    int calls = 0;
    // Both callbacks work on the same local flag, so calling the baby makes the button unavailable
    // at once, and the turn has to cope with that.
    actions.canCallBaby = [&] { return callable; };
    actions.callBaby = [&] {
      ++calls;
      callable = false;  // called: the button empties
    };
    // Brings up the switch's turn without spending a press, so the press further down acts at
    // once.
    actions.switchUsed();
    if (b) {
      // One full turn is passed after each action shown, which leaves the turn on whatever comes
      // after the drop.
      for (BrickAction shown : {BrickAction::NudgeLeft, BrickAction::NudgeRight, BrickAction::Drop}) {
        EXPECT_EQ(actions.switchAction(), shown);
        actions.advanceScan(game::BrickActions::kScanSeconds);
      }
    }
    EXPECT_EQ(actions.switchAction(), c.afterDrop);
    actions.switchPress();
    EXPECT_EQ(calls, c.calls);
    if (b) {
      EXPECT_FALSE(b->dropping()) << "calling the baby is not a move of the brick";
      // Both cases with a brick end at the left nudge. In one the called baby's button has dropped
      // out of the round; in the other the press nudged left and the turn stayed there.
      EXPECT_EQ(actions.switchAction(), c.afterDrop ? BrickAction::NudgeLeft : BrickAction::NudgeRight)
          << "the turn moves on from a button that has emptied";
    } else {
      EXPECT_EQ(actions.switchAction(), std::nullopt);
    }
    // A paused game offers nothing, the baby neither.
    callable = c.callable;
    // The button can be pressed again where the case allows it, so an empty answer there comes
    // from the stopped clock.
    world.clock().timeScale = 0;
    EXPECT_EQ(actions.switchAction(), std::nullopt);
    world.clock().timeScale = 1;
    // The callbacks refer to variables of this loop pass and must be removed before those go out
    // of scope.
    actions.canCallBaby = nullptr;
    actions.callBaby = nullptr;
    actions.tapped();
    if (b) world.destroyNow(b->gameObject());
  }
}

TEST_F(BrickActionsTest, TapsNudgeTowardsTheirHalfAndDropOnTheBrickOrItsShadow) {
  auto& input_ = world.createObject("BrickInput").addComponent<game::BrickInput>();
  input_.cam = camera;
  // The tap on the hearts at y 80 lies inside this band at the top, so it must do nothing.
  input_.topBandPixels = 170;
  // The brick at x 0, y 20 is at about (360, 390) on the 720 x 1280 canvas; 98 pixels wide.
  struct Case {
    const char* what;
    bool withoutDragging;
    engine::Vec2 at;  // canvas pixels, y down
    float moved;      // world units sideways
    bool drops;
  };
  // The brick covers x from about 311 to 409. A tap within that width at its height or below it
  // drops the brick; one above it counts by screen half, so x 340 is left of 360 and nudges left.
  for (const Case c :
       {Case{"left half", true, {100, 700}, -0.5f, false}, Case{"right half", true, {650, 300}, 0.5f, false},
        Case{"on the brick", true, {370, 395}, 0, true}, Case{"on its shadow, far below", true, {340, 1100}, 0, true},
        Case{"above the brick, on the left", true, {340, 250}, -0.5f, false},
        Case{"on the hearts", true, {100, 80}, 0, false}, Case{"while dragging", false, {100, 700}, 0, false}}) {
    SCOPED_TRACE(c.what);
    withoutDragging(c.withoutDragging);
    game::Brick& b = hang({0, 20});
    const float x0 = x(b);
    // Down and up at the same point, a frame apart, make a tap and not a drag.
    input.feed(engine::fingerDown(0, c.at));
    frames(1);
    input.feed(engine::fingerUp(0, c.at));
    frames(20);
    EXPECT_NEAR(x(b) - x0, c.moved, 1e-3f);
    // Either flag counts, because a dropped brick may already have landed by the time it is
    // checked.
    EXPECT_EQ(b.dropping() || b.isDown, c.drops);
    world.destroyNow(b.gameObject());
  }
}

TEST_F(BrickActionsTest, KeysSteerInEitherForm) {
  world.createObject("BrickInput").addComponent<game::BrickInput>().cam = camera;
  struct Case {
    const char* what;
    engine::Key key;
    float moved;
    bool drops;
  };
  // Keys do not depend on the setting for dragging, so each key must have the same effect with it
  // on and off.
  for (const bool without : {false, true})
    for (const Case c : {Case{"left", engine::Key::Left, -0.5f, false}, Case{"right", engine::Key::Right, 0.5f, false},
                         Case{"down", engine::Key::Down, 0, true}}) {
      SCOPED_TRACE(std::string(c.what) + (without ? " without dragging" : ""));
      withoutDragging(without);
      game::Brick& b = hang({0, 20});
      const float x0 = x(b);
      // The key is released after one frame, and that one press must make exactly one nudge of
      // 0.5.
      input.feed(engine::KeyDown{c.key});
      frames(1);
      input.feed(engine::KeyUp{c.key});
      frames(20);
      EXPECT_NEAR(x(b) - x0, c.moved, 1e-3f);
      EXPECT_EQ(b.dropping() || b.isDown, c.drops);
      world.destroyNow(b.gameObject());
    }
}

}  // namespace
