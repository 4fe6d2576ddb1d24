// Milestones: distances from the milestones table (config/milestones.json), the test against the
// brick's centre, one mud throw per milestone, freezing the milestone brick and the flag's move
// when the thrower reports back.
#include "support/hud_fixture.hpp"

using namespace game;

namespace {

class MilestoneMediatorTest : public hud_test::HudTest {
 protected:
  MilestoneView* view = nullptr;
  MilestoneMediator* mediator = nullptr;
  engine::GameObject* target = nullptr;

  void SetUp() override {
    camera->transform().setPosition({0, 13, -10});  // sees x from -7.3 to 7.3
    record({EventTypes::PullMud, EventTypes::PicMudThrower});
    view = &makeView<MilestoneView>("milestone", [&](MilestoneView& v) {
      target = &world.createObject("mud_target");
      v.target = target;
    });
    mediator = view->gameObject().getComponent<MilestoneMediator>();
    ASSERT_NE(mediator, nullptr);
  }
  // Reports the brick as landed without any physics; its position is the centre, the height the
  // milestone is tested against. The world owns the brick, so the reference is dead once the brick
  // is destroyed.
  Brick& land(engine::Vec3 at) {
    Brick& brick = makeBrick(at);
    dispatch(EventTypes::BRICK_DROPPED, &brick);
    return brick;
  }
  engine::Vec3 flag() const { return view->transform().position(); }
};

TEST(MilestoneLookup, DistanceOfTheLastRowAtOrBelowTheLevel) {
  ConfigService config;
  config.LoadTable("milestones",
                   R"([{"target_milestone": 1, "distance": 10}, {"target_milestone": 3, "distance": 15}])");
  // Level 0 lies before the first row and gives 0; level 2 has no row and keeps level 1's distance
  // of 10, and level 7 keeps the last row's 15.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 10}, {2, 10}, {3, 15}, {7, 15}};
  for (auto [level, distance] : cases) EXPECT_EQ(config.MilestoneDistance(level), distance) << level;
}

TEST_F(MilestoneMediatorTest, RegisteringPutsTheFlagAtTheFirstMilestone) {
  EXPECT_EQ(flag(), (engine::Vec3{0, 10, 1}));
  EXPECT_EQ(mediator->currentMilestoneHeight, 10);
  EXPECT_EQ(shared.model.brickLevel, 1);
  EXPECT_TRUE(view->CanAttack);
}

TEST_F(MilestoneMediatorTest, ABrickPassesOnlyWithItsCentreAboveTheMilestone) {
  struct Case {
    float y;
    bool passes;
  };
  for (const Case& c : {Case{9, false}, Case{10, false}, Case{10.5f, true}}) {
    // The reload puts the mark back to 10 for each case. A centre at exactly 10 does not pass, so
    // the comparison is strict.
    dispatch(EventTypes::RELOAD_SCENE);
    land({0, c.y, 0});
    EXPECT_EQ(shared.model.brickLevel, c.passes ? 2 : 1) << c.y;
    EXPECT_EQ(mediator->currentMilestoneHeight, c.passes ? 20 : 10) << c.y;
  }
}

TEST_F(MilestoneMediatorTest, MilestonesLieAtTenTwentyAndThirtyFive) {
  // The marks add up: 10, then 10 + 10 = 20, 20 + 15 = 35 and 35 + 15 = 50. Each landing is just
  // above the current mark, and the mediator's height moves at the landing while the flag waits
  // for UpdateMileStonePosition.
  const std::pair<float, int> landings[] = {{10.5f, 20}, {20.5f, 35}, {35.5f, 50}};
  int level = 1;
  for (auto [y, next] : landings) {
    land({1, y, 0});
    EXPECT_EQ(shared.model.brickLevel, ++level) << y;
    EXPECT_EQ(mediator->currentMilestoneHeight, next) << y;
    dispatch(EventTypes::UpdateMileStonePosition);
    EXPECT_EQ(flag(), (engine::Vec3{1, float(next), 0})) << y;
  }
}

TEST_F(MilestoneMediatorTest, OneLandingPassesAtMostOneMilestone) {
  // 40 is above the marks at 10, 20 and 35, but a single landing still moves up just one level.
  land({0, 40, 0});
  EXPECT_EQ(shared.model.brickLevel, 2);
  EXPECT_EQ(mediator->currentMilestoneHeight, 20);
}

TEST_F(MilestoneMediatorTest, AsksForTheMudThrowOnceAndAimsAtTheMilestoneBrick) {
  Brick& brick = land({2, 11, 0});
  run(0.2f);
  EXPECT_EQ(events.count(EventTypes::PullMud), 1);
  EXPECT_FALSE(view->CanAttack);
  // The target follows the brick as it shifts after landing, but the flag later takes x = 2, where
  // the brick landed, and not 2.5.
  brick.transform().setPosition({2.5f, 10.8f, 0});
  run(1.0f / 60);
  EXPECT_EQ(target->transform().position(), (engine::Vec3{2.5f, 10.8f, 0}));
  EXPECT_EQ(flag().y, 10) << "the flag waits for the thrower";
  dispatch(EventTypes::UpdateMileStonePosition);
  EXPECT_EQ(flag(), (engine::Vec3{2, 20, 0}));
  EXPECT_TRUE(view->CanAttack);
  run(0.2f);
  EXPECT_EQ(events.count(EventTypes::PullMud), 1);
}

TEST_F(MilestoneMediatorTest, NearTheLeftEdgeTheFlagKeepsItsX) {
  // The limit is -7.3 + 5 = -2.3, and -5 lies left of it, so x stays 0 while the height still goes
  // to 20.
  land({-5, 11, 0});  // less than 5 units right of the view's left edge (-7.3)
  dispatch(EventTypes::UpdateMileStonePosition);
  EXPECT_EQ(flag(), (engine::Vec3{0, 20, 0}));
}

TEST_F(MilestoneMediatorTest, FreezeAllFreezesTheMilestoneBrickWithIce) {
  Brick& plain = land({0, 5, 0});
  Brick& milestone = land({0, 11, 0});
  dispatch(EventTypes::FREEZE_ALL);
  EXPECT_TRUE(milestone.isFrozen);
  EXPECT_TRUE(milestone.ice->activeSelf());
  EXPECT_FALSE(plain.isFrozen) << "the dispenser freezes the others";
}

TEST_F(MilestoneMediatorTest, DestroyedMilestoneBrickIsNotFrozenAndTheFlagStillMoves) {
  Brick& milestone = land({3, 11, 0});
  run(0.1f);
  world.destroy(milestone.gameObject());
  run(0.1f);
  dispatch(EventTypes::FREEZE_ALL);  // nothing to freeze, nothing breaks
  dispatch(EventTypes::UpdateMileStonePosition);
  // The brick is gone by now, so x = 3 has to come from a position kept at the landing.
  EXPECT_EQ(flag(), (engine::Vec3{3, 20, 0}));
}

TEST_F(MilestoneMediatorTest, RunStartsResetTheMarkerButOnlyStartGameSendsForTheThrower) {
  land({0, 11, 0});
  dispatch(EventTypes::UpdateMileStonePosition);
  for (const char* event : {EventTypes::RELOAD_SCENE, EventTypes::Home, EventTypes::START_GAME}) {
    events.seen.clear();
    // At 25 the brick clears the mark, be it at 10 or at 20, so every pass has moved on before the
    // event has to reset it. Clearing the record first makes the PicMudThrower count that of this
    // pass alone.
    land({0, 25, 0});
    dispatch(event);
    EXPECT_EQ(flag(), (engine::Vec3{0, 10, 1})) << event;
    EXPECT_EQ(shared.model.brickLevel, 1) << event;
    EXPECT_EQ(mediator->currentMilestoneHeight, 10) << event;
    EXPECT_EQ(events.count(EventTypes::PicMudThrower), std::string(event) == EventTypes::START_GAME ? 1 : 0) << event;
  }
}

}  // namespace
