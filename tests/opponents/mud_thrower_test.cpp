/*
 * Follows one thrown kid along its timeline: PullMud sets the Attack trigger, the freeze goes out
 * 2.2 s later, the flight then reaches OUT_POSITION and reports at 3.9 s, and the kid is back at
 * rest by 4.45 s. The other tests cut in at chosen moments of that timeline and check which later
 * events still arrive. SetUp() leaves the kid hidden, so a test calls show() before it expects a
 * throw.
 */
#include "opponents/mud_thrower_view.hpp"

#include <gtest/gtest.h>

#include "app/event_types.hpp"
#include "engine/animation/animator.hpp"
#include "support/scenery_test_context.hpp"

namespace {

using namespace game::EventTypes;

class MudThrowerTest : public scenery_test::SceneryFixture {
 protected:
  engine::GameObject* kid = nullptr;
  game::MudThrowerView* view = nullptr;
  engine::Animator* animator = nullptr;
  // Away from the origin, so that a return to zero instead of to the starting place would fail the
  // comparisons.
  const engine::Vec3 rest{4, -3, 0};

  void SetUp() override {
    SceneryFixture::SetUp();
    record(FREEZE_ALL);
    record(UpdateMileStonePosition);
    engine::GameObject& holder = world.createObject("Holder");
    kid = &world.createObject("Boy", &holder);
    kid->transform().setLocalPosition(rest);
    auto controller = std::make_shared<engine::AnimatorController>();
    // No transition uses this trigger, so it stays set and getTrigger() can still see it after the
    // dispatch.
    controller->addTrigger("Attack");
    controller->addState("Idle").length = 1;
    controller->finish();
    animator = &kid->addComponent<engine::Animator>(controller);
    view = &kid->addComponent<game::MudThrowerView>();
    view->animator = animator;
    frame();  // its first frame: it waits hidden
  }
  void show() { kid->setActive(true); }
  double timeOf(const std::string& name) const {
    // Gives the first time the event was heard, or -1 if it never was.
    for (const auto& h : heard)
      if (h.name == name) return h.time;
    return -1;
  }
};

TEST_F(MudThrowerTest, HidesItselfBeforeItsFirstFrame) {
  EXPECT_FALSE(kid->activeSelf());
  EXPECT_TRUE(view->registered());
}

TEST_F(MudThrowerTest, PullMudWithNoActiveCharacterDoesNothing) {
  dispatch(PullMud);
  // Longer than a whole throw, which is over by 4.45 s, so a late freeze or report would be in the
  // journal.
  runFor(6);
  EXPECT_TRUE(heard.empty()) << "no freeze, and the milestone marker stays";
}

TEST_F(MudThrowerTest, ThrowFreezesFliesOutReportsAndComesBack) {
  show();
  EXPECT_EQ(view->_initialPosition, rest);
  const double t0 = world.clock().time;
  dispatch(PullMud);
  EXPECT_TRUE(animator->getTrigger("Attack"));

  // Brackets the freeze: nothing at 2.15 s, one at 2.25 s.
  runFor(2.15);
  EXPECT_EQ(count(FREEZE_ALL), 0);
  runFor(0.1);
  ASSERT_EQ(count(FREEZE_ALL), 1);
  EXPECT_NEAR(timeOf(FREEZE_ALL) - t0, 2.2, 0.02);
  EXPECT_EQ(kid->transform().localPosition(), rest) << "the freeze comes before the flight";

  runFor(1.0);  // t = 3.25: flying
  EXPECT_GT(kid->transform().localPosition().y, rest.y);
  EXPECT_EQ(count(UpdateMileStonePosition), 0);
  runFor(0.7);  // t = 3.95
  ASSERT_EQ(count(UpdateMileStonePosition), 1);
  EXPECT_NEAR(timeOf(UpdateMileStonePosition) - t0, 3.9, 0.03);
  EXPECT_FLOAT_EQ(kid->transform().localPosition().y, game::MudThrowerView::OUT_POSITION);
  runFor(0.5);  // t = 4.45
  EXPECT_EQ(kid->transform().localPosition(), rest);
  EXPECT_TRUE(kid->activeSelf()) << "waiting for the next milestone";
  EXPECT_EQ(count(FREEZE_ALL), 1);
}

TEST_F(MudThrowerTest, EndOfRunDuringAThrowHidesAtOnceAndCancelsTheFreeze) {
  for (const char* event : {GAME_OVER, Home, RELOAD_SCENE}) {
    // The kid was left hidden by the previous event and the journal is shared, so each case starts
    // with an empty journal and a shown kid.
    heard.clear();
    show();
    dispatch(PullMud);
    runFor(1.0);
    dispatch(event);
    EXPECT_FALSE(kid->activeSelf()) << event;
    // One second was before the freeze at 2.2 s; five more pass both the freeze and the report.
    runFor(5);
    EXPECT_TRUE(heard.empty()) << event;
  }
}

TEST_F(MudThrowerTest, EndOfRunDuringTheFlightPutsItBackForGood) {
  show();
  dispatch(PullMud);
  // Between the freeze at 2.2 s and the report at 3.9 s, so the kid is away from rest when the run
  // ends.
  runFor(3.3);
  ASSERT_GT(kid->transform().localPosition().y, rest.y);
  dispatch(GAME_OVER);
  runFor(2);
  EXPECT_EQ(kid->transform().localPosition(), rest);
  EXPECT_EQ(count(UpdateMileStonePosition), 0);
  // Showing it again must not pick up the interrupted flight or its height.
  show();
  EXPECT_EQ(kid->transform().localPosition(), rest);
}

TEST_F(MudThrowerTest, GlobalTweenStopEndsTheFlightWithoutItsReport) {
  show();
  dispatch(PullMud);
  runFor(3.2);
  tweensB.killAll();
  runFor(2);
  // The freeze went out before the stop at 3.2 s, so only the report, due at 3.9 s, is lost with
  // the tween.
  EXPECT_EQ(count(FREEZE_ALL), 1);
  EXPECT_EQ(count(UpdateMileStonePosition), 0);
}

}  // namespace
