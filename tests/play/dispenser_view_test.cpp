/*
 * Runs the dispenser view in a simulated world and checks how it climbs with the tower, which
 * brick it makes next, how it reacts to game over and the baby game, and what its record of
 * spawned bricks reports. A test builds a dispenser, usually steps a frame so that it can start,
 * then calls the view directly or dispatches game events. Results are read from the view's own
 * fields and from what the fixture collects: created brick ids, event payloads, counts and saved
 * user data. Tests that loop over cases with new dispensers destroy the old one before building
 * the next.
 */
#include "play/dispenser_view.hpp"

#include <gtest/gtest.h>

#include "support/play_fixture.hpp"

using namespace play_test;

namespace {

using DispenserTest = PlayFixture;

TEST_F(DispenserTest, ReportedHeightIsFlooredAndOnlyHeightsAbove30MoveAtOnce) {
  struct Case {
    float measured;
    int reported;
    bool atOnce;
  };
  // The limit is tested on the floored value: 30.9 becomes 30, which is not above 30, so the view
  // is still at 26 when it is checked, while 31 puts it at 13 + 31 = 44 within the dispatch.
  for (const Case c : {Case{30.9f, 30, false}, Case{31.0f, 31, true}, Case{3.2f, 3, false}}) {
    SCOPED_TRACE(c.measured);
    payloads.clear();
    auto tower = dispenser({0, 26, 0});
    frames(1);
    tower.view->dispatcher().dispatch(game::DispenserView::UPDATE_SCORE_, engine::Vec2{c.measured, 0});
    ASSERT_EQ(payloads[game::EventTypes::UPDATE_SCORE], std::vector<int>{c.reported});
    const float target = 13.0f + float(c.reported);
    const float expectNow = c.atOnce ? target : 26.0f;
    EXPECT_FLOAT_EQ(tower.view->transform().position().y, expectNow);
    frames(20);  // the 0.1 s climb is over
    // For 3.2 the target is 13 + 3 = 16, below the starting 26, so the dispenser stays where it
    // is. For 30.9 it has climbed to 43 by now.
    EXPECT_FLOAT_EQ(tower.view->transform().position().y, std::max(target, 26.0f));
    // The next case builds its own dispenser at the same place, so this one has to be gone first.
    world.destroyNow(tower.view->gameObject());
  }
}

TEST_F(DispenserTest, SmallHeightsNeverMoveTheDispenserDown) {
  auto tower = dispenser({0, 40, 0});
  frames(1);
  // A height of 5 asks for 13 + 5 = 18, far below the present 40, and must be ignored both now and
  // after the time a climb would take.
  tower.view->MoveDispenser(5);
  frames(20);
  EXPECT_FLOAT_EQ(tower.view->transform().position().y, 40);
  tower.view->MoveDispenser(0);
  EXPECT_FLOAT_EQ(tower.view->transform().position().y, 40);
}

// The spacing window looks at entries n-1 down to low+1 (low = max(n-9, 0)); position 0 never.
TEST_F(DispenserTest, SpacingWindow) {
  struct Case {
    const char* what;
    std::vector<std::string> spawned;  // oldest first
    std::string candidate;
    bool passes;
  };
  auto plain = [](int n) { return std::vector<std::string>(size_t(n), "brick_red"); };
  auto with = [](std::vector<std::string> v, size_t at, std::string id) {
    v[at] = std::move(id);
    return v;
  };
  // With n = 10 spawns low is 1, so positions 9 down to 2 are looked at: a sticky brick at 2
  // blocks and one at 1 does not. With n = 3 low is 0, which leaves positions 2 and 1. The heavy,
  // sticky, stinky and slippery bricks used here block one another, tresor blocks tresor, and the
  // two groups ignore each other.
  const std::vector<Case> cases = {
      {"empty list", {}, "brick_heavy", true},
      {"first spawn is never looked at", with(plain(3), 0, "brick_sticky"), "brick_heavy", true},
      {"second spawn blocks with three spawns", with(plain(3), 1, "brick_sticky"), "brick_heavy", false},
      {"newest blocks", with(plain(10), 9, "brick_stinky"), "brick_slippery", false},
      {"position low+1 blocks", with(plain(10), 2, "brick_sticky"), "brick_heavy", false},
      {"position low is outside", with(plain(10), 1, "brick_sticky"), "brick_heavy", true},
      {"10th spawn special after plain 2..9", with(plain(9), 0, "brick_heavy"), "brick_heavy", true},
      {"tresor blocks tresor", with(plain(5), 3, "brick_tresor"), "brick_tresor", false},
      {"special ignores tresor", with(plain(5), 3, "brick_tresor"), "brick_heavy", true},
      {"tresor ignores special", with(plain(5), 3, "brick_heavy"), "brick_tresor", true},
      {"plain always passes", with(plain(5), 3, "brick_heavy"), "brick_red", true},
  };
  auto tower = dispenser();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The dispenser is shared by all cases, so the record must be emptied or the spawns of the
    // previous case would shift the window.
    tower.view->bricks.clear();
    for (const std::string& id : c.spawned) tower.view->bricks.add(&spawn(id, {0, 50}));
    EXPECT_EQ(tower.view->CheckBrickDistances(c.candidate), c.passes);
  }
}

TEST_F(DispenserTest, DestroyedEntriesInTheWindowAreSkipped) {
  auto tower = dispenser();
  // With four spawns the window covers positions 3 to 1, so the sticky brick at position 2 lies
  // inside it.
  for (int i = 0; i < 4; ++i) tower.view->bricks.add(&spawn(i == 2 ? "brick_sticky" : "brick_red", {0, 50}));
  EXPECT_FALSE(tower.view->CheckBrickDistances("brick_heavy"));
  // The entry keeps its position after its brick is destroyed, but it no longer leads to a brick.
  // The check has to step over it, and with only plain bricks left in the window the heavy one
  // passes.
  world.destroyNow(tower.view->bricks.at(2)->gameObject());
  EXPECT_TRUE(tower.view->CheckBrickDistances("brick_heavy"));
}

TEST_F(DispenserTest, HighestPointIsTheTopOfTheBrickLayerOrZero) {
  auto tower = dispenser();
  frames(1);
  EXPECT_FLOAT_EQ(tower.view->GetHighestPoint(), 0);
  block(0, 3.5f);
  block(5, 9, {2, 1}, "", 0);  // not on the brick layer: not part of the tower
  EXPECT_NEAR(tower.view->GetHighestPoint(), 3.5f, 0.02f);
}

TEST_F(DispenserTest, BrickThatMissesTheTowerCountsAsDownAtTheViewsBottom) {
  // The tower stands at x -5 and the dispenser at x 6, so the brick falls past it. The height
  // reported below is therefore 3, the top of the tower, and not the place where the brick ended.
  block(-5, 3, {2, 6});  // the standing tower, top 3
  auto tower = dispenser({6, 6, 0});
  frames(1);
  dispatch(game::EventTypes::START_GAME);
  frames(2);
  ASSERT_EQ(created.size(), 1u);
  game::Brick* first = tower.view->brick.get();
  ASSERT_NE(first, nullptr);
  // The limit of 600 frames ends the loop if the brick never comes down, and the assertion after
  // it then fails instead of the test hanging.
  for (int i = 0; i < 600 && !first->isDown; ++i) frames(1);
  ASSERT_TRUE(first->isDown);
  EXPECT_LE(first->transform().position().y, 0.05f);  // down at the view's bottom edge, y 0
  // Gives the view time to handle the brick that is down: it is counted, the height and the drop
  // are reported, and the next brick is made.
  frames(2);
  EXPECT_EQ(model.brickCount, 1);
  EXPECT_EQ(payloads[game::EventTypes::UPDATE_SCORE], std::vector<int>{3});
  EXPECT_EQ(count(game::EventTypes::BRICK_DROPPED), 1);
  EXPECT_EQ(created.size(), 2u);
  EXPECT_NE(tower.view->brick.get(), first);
}

TEST_F(DispenserTest, GameOverStopsFreezesAndReportsZeroWhichNobodyTakesAsAChange) {
  block(0, 0, {9, 1});
  auto tower = dispenser();
  frames(1);
  dispatch(game::EventTypes::START_GAME);
  frames(3);
  game::Brick* falling = tower.view->brick.get();
  ASSERT_NE(falling, nullptr);
  EXPECT_TRUE(tower.shadow->activeSelf());
  // Taken before game over, so that the check 20 frames later shows that the reported zero did not
  // move the dispenser.
  const float y = tower.view->transform().position().y;

  dispatch(game::EventTypes::GAME_OVER);
  EXPECT_FALSE(tower.view->isDispensing);
  EXPECT_FALSE(falling->gameObject().activeSelf());
  EXPECT_FALSE(tower.shadow->activeSelf());
  EXPECT_EQ(payloads[game::EventTypes::UPDATE_SCORE], std::vector<int>{0});
  frames(20);
  EXPECT_FLOAT_EQ(tower.view->transform().position().y, y);
  EXPECT_EQ(created.size(), 1u);  // no more bricks
}

TEST_F(DispenserTest, NoConfiguredBrickForTheLevelLogsOnceAndKeepsDispensing) {
  // An empty table leaves nothing to draw, so the calls below must all fall back to brick_red.
  config.LoadTable("bricks", std::string("[]"));
  auto tower = dispenser();
  frames(1);
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) tower.view->CreateBrick();
  EXPECT_EQ(created, (std::vector<std::string>{"brick_red", "brick_red", "brick_red"}));
  int warnings = 0;
  // find returns npos when the text is absent, so the comparison adds 1 for a matching line and 0
  // for any other. Three calls to CreateBrick must give a sum of 1.
  for (const auto& line : log.lines()) warnings += line.text.find("no brick to dispense") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

// An id that no template makes (a table of unknown ids, a won brick an older game knew) must
// not leave the dispenser empty for the rest of the run: the fallback brick comes.
TEST_F(DispenserTest, AnIdWithoutATemplateDispensesTheFallbackBrick) {
  config.LoadTable("bricks", std::string(R"([{"id":"brick_nowhere","probability":5,"unlock_level":1,"reward_at":0}])"));
  user.availableBricks = {"brick_nowhere"};
  user.isFirstSessionLottery = false;
  // Neither this id nor the one in the table has a template. The first call takes the won id and
  // the second draws from the table, so both ways into the fallback are covered.
  user.winningBrickId = std::string("brick_gone");
  auto tower = dispenser();
  frames(1);
  tower.view->CreateBrick();  // the won brick
  tower.view->CreateBrick();  // a drawn one
  EXPECT_EQ(created, (std::vector<std::string>{"brick_red", "brick_red"}));
  ASSERT_NE(tower.view->brick.get(), nullptr);
}

TEST_F(DispenserTest, LotteryPrizeClearsTheWinningIdBeforeTheBrickIsMade) {
  user.winningBrickId = std::string("brick_blue");
  auto tower = dispenser();
  tower.view->GlowParticle = "Glow";
  // The template hangs the glow under the parent it is given, which lets the test check below that
  // the view passed it the new brick.
  world.templates().add("Glow", [](engine::World& w, engine::GameObject* p) { return &w.createObject("glow", p); });
  frames(1);
  tower.view->CreateBrick();
  ASSERT_EQ(created, std::vector<std::string>{"brick_blue"});
  // This list holds the winning id as it stood when the brick was created. Clearing the id after
  // creation would leave brick_blue here.
  EXPECT_EQ(winningAtCreation, std::vector<std::string>{""});
  EXPECT_TRUE(tower.view->showGlow);
  ASSERT_NE(tower.view->tempEffect.get(), nullptr);
  EXPECT_EQ(tower.view->tempEffect->parent(), &tower.view->brick->gameObject());
  // The cleared id must have reached storage too, not just the user data in memory. A missing id
  // would read as a question mark and fail the check.
  const auto saved = game::StorageService::FromJson(storage.Load());
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->winningBrickId.value_or("?"), "");
  tower.view->CreateBrick();  // the next one is drawn as usual
  EXPECT_FALSE(tower.view->showGlow);
}

// The tutorial brick moves only as the tutorial's steps let it: outside the tutorial it hangs
// at the dispenser for ever, so it never comes then, won or drawn.
TEST_F(DispenserTest, TheTutorialBrickComesOnlyDuringTheTutorial) {
  struct Case {
    const char* what;
    const char* won;    // winningBrickId
    bool drawable;      // the bricks table loaded below makes the tutorial brick the only one to draw
    bool inTutorial;    // isFirstSessionGamePlay
    const char* comes;  // the brick made
  };
  // The first row refuses a won tutorial brick, the second a drawn one, and the third accepts the
  // drawn one because the tutorial is running. In the first two the fallback brick_red comes
  // instead.
  const Case cases[] = {
      {"won, after the tutorial", "brick_tutorial", false, false, "brick_red"},
      {"drawable, after the tutorial", "", true, false, "brick_red"},
      {"drawable, in the tutorial", "", true, true, "brick_tutorial"},
  };
  addBrickTemplate("brick_tutorial");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    created.clear();
    user.winningBrickId = std::string(c.won);
    user.isFirstSessionGamePlay = c.inTutorial;
    user.availableBricks = {"brick_red", "brick_tutorial"};
    if (c.drawable)
      config.LoadTable("bricks",
                       std::string(R"([{"id":"brick_tutorial","probability":10,"unlock_level":1,"reward_at":0}])"));
    else
      config.LoadTable("bricks",
                       std::string(R"([{"id":"brick_red","probability":10,"unlock_level":1,"reward_at":0}])"));
    auto tower = dispenser();
    frames(1);
    tower.view->CreateBrick();
    EXPECT_EQ(created, std::vector<std::string>{c.comes});
    // The won id is used up even when its brick is refused, otherwise it would come up again at
    // the next brick.
    EXPECT_EQ(user.winningBrickId.value_or("?"), "");
    world.destroyNow(tower.view->gameObject());
  }
}

// The panels along the screen's top cover a band below the dispenser; a new brick comes below
// it, the band growing with a wider view.
TEST_F(DispenserTest, ANewBrickComesBelowTheBandTheTopPanelsCover) {
  struct Case {
    float halfHeight;
    float drop;  // the band, and half the brick's height (1 high)
  };
  // At half height 13 the band is 4, so a brick 1 high has its centre at 26 - 4.5 = 21.5. At 26
  // the view is twice as wide, the band doubles to 8 and the centre drops to 17.5.
  for (const Case c : {Case{13, 4 + 0.5f}, Case{26, 8 + 0.5f}}) {
    SCOPED_TRACE(c.halfHeight);
    camera->orthographicSize = c.halfHeight;
    auto tower = dispenser({0, 26, 0});
    // Set before the first frame, together with the camera size above, so that both are in place
    // when the dispenser starts.
    tower.view->spawnBelowTop = 4;
    frames(1);
    tower.view->CreateBrick();
    ASSERT_NE(tower.view->brick.get(), nullptr);
    EXPECT_NEAR(tower.view->brick->transform().position().y, 26 - c.drop, 1e-4f);
    EXPECT_NEAR(tower.shadow->transform().position().y, 26 - c.drop, 1e-4f) << "the shadow starts under it";
    world.destroyNow(tower.view->gameObject());
  }
}

TEST_F(DispenserTest, SpecialBricksAnnounceTheirIntro) {
  auto tower = dispenser();
  frames(1);
  for (const char* id : {"brick_heavy", "brick_red", "brick_slippery", "brick_sticky", "brick_stinky", "brick_tresor"})
    tower.view->dispatcher().dispatch(game::DispenserView::BRICK_CREATED, id);
  // The check is on the total: six ids go in and four intros come out, with the plain brick_red
  // among the inputs.
  EXPECT_EQ(count(game::EventTypes::SHOW_INTRO), 4);
}

TEST_F(DispenserTest, BabyGameHoldsTheFallingBrickAndTheSpawning) {
  auto tower = dispenser();
  frames(1);
  dispatch(game::EventTypes::START_GAME);
  frames(3);
  // The same brick serves both passes, so it must still be in the air when the second one begins.
  game::Brick* b = tower.view->brick.get();
  ASSERT_NE(b, nullptr);
  // The baby game ends with the villain beaten, or with the villain gone undefeated.
  for (const char* end : {game::EventTypes::BabyGameended, game::EventTypes::BabyGamePaused}) {
    dispatch(game::EventTypes::BabyGameStarted);
    // Read after the start event, so that the comparison 30 frames later measures the hold alone.
    // The same value then serves as the upper bound once the brick falls again.
    const float y = b->transform().position().y;
    frames(30);
    EXPECT_FLOAT_EQ(b->transform().position().y, y) << end;
    EXPECT_FALSE(tower.view->isDispensing) << end;
    dispatch(end);
    frames(30);
    EXPECT_LT(b->transform().position().y, y) << end;
    EXPECT_TRUE(tower.view->isDispensing) << end;
  }
}

TEST_F(DispenserTest, FreezeAllLeavesFastFallingBricksFalling) {
  auto tower = dispenser();
  frames(1);
  game::Brick& standing = spawn("brick_red", {0, 5});
  game::Brick& tumbling = spawn("brick_blue", {4, 5});
  frames(1);
  // Both bricks count as down, so being down is not enough to be frozen: the downward speed of 20
  // set below is what keeps the second one out.
  standing.isDown = tumbling.isDown = true;
  tumbling.body->setVelocity({0, -20});
  tower.view->bricks.add(&standing);
  tower.view->bricks.add(&tumbling);
  tower.view->FreezeAll(true);
  EXPECT_TRUE(standing.body->isKinematic());
  EXPECT_TRUE(standing.ice->activeSelf());
  EXPECT_FALSE(tumbling.body->isKinematic());
  EXPECT_FALSE(tumbling.isFrozen);
}

TEST_F(DispenserTest, TowerExtentWithFewBricksWritesZeroAndCountMinusOne) {
  auto tower = dispenser();
  for (int i = 0; i < 4; ++i) tower.view->bricks.add(&spawn("brick_red", {float(i), 50}));
  tower.view->GetTowerBoundries();
  // The default of -1 tells a written 0 from a key that was never written.
  EXPECT_FLOAT_EQ(world.prefs().getFloat("MinValue", -1), 0);
  EXPECT_FLOAT_EQ(world.prefs().getFloat("maxXValue", -1), 3);
}

TEST_F(DispenserTest, TowerExtentScansTheEightNewestBricks) {
  auto tower = dispenser();
  // Stands for a value left by an earlier scan, which this one must replace with -3.
  world.prefs().setFloat("MinValue", 42);
  // Ten spawns and a window of eight leave positions 2 to 9, whose smallest x is -3 and largest 4.
  // If the first two were scanned, the result would be -9 and 9.
  const float xs[] = {-9, 9, 1, 2, 3, -1, -2, 0.5f, 4, -3};  // the first two are outside the window
  for (float x : xs) tower.view->bricks.add(&spawn("brick_red", {x, 50}));
  tower.view->GetTowerBoundries();
  EXPECT_FLOAT_EQ(world.prefs().getFloat("MinValue"), -3);
  EXPECT_FLOAT_EQ(world.prefs().getFloat("maxXValue"), 4);
}

// Many runs: the record keeps the existing bricks and the newest positions only, and every
// position the spacing window and the extent scan read is what a list of all spawns would say.
TEST_F(DispenserTest, TheSpawnRecordDropsBricksThatAreGoneWithoutChangingWhatItsReadersSee) {
  auto tower = dispenser();
  // The reference list: it holds an entry for each spawn and drops none, and an entry reads as
  // null once its brick is destroyed. Positions in it match those of the record under test.
  std::vector<engine::Ref<game::Brick>> everySpawn;
  for (int run = 0; run < 6; ++run) {
    for (int i = 0; i < 12; ++i) {
      game::Brick& b = spawn(i % 5 == 0 ? "brick_sticky" : "brick_red", {float(i), 50});
      tower.view->bricks.add(&b);
      everySpawn.emplace_back(&b);
      if (i % 4 == 1) world.destroyNow(b.gameObject());  // lost off the tower
    }
    auto& bricks = tower.view->bricks;
    // The size counts spawns, not bricks still held, so it goes on growing through 12, 24, 36 and
    // so on, although old entries are dropped.
    ASSERT_EQ(bricks.size(), everySpawn.size());
    // The subtraction is unsigned, so the 12 spawns of the first run must be at least
    // kKeptPositions, or the start would wrap round to a huge number and the loop would check
    // nothing.
    for (size_t p = bricks.size() - game::SpawnedBricks::kKeptPositions; p < bricks.size(); ++p)
      EXPECT_EQ(bricks.at(p), everySpawn[p].get()) << "run " << run << " position " << p;
    size_t existing = 0;
    bricks.forEachExisting([&](game::Brick&) { ++existing; });
    size_t reference = 0;
    for (const auto& ref : everySpawn) reference += ref.get() != nullptr;
    EXPECT_EQ(existing, reference);
    // The end of the run: every brick goes, as at a restart.
    for (const auto& ref : everySpawn)
      if (ref) world.destroyNow(ref->gameObject());
  }
  tower.view->bricks.add(&spawn("brick_red", {0, 50}));
  EXPECT_EQ(tower.view->bricks.size(), everySpawn.size() + 1);
  // The size is now 73 with one living brick, yet the number of entries held must stay within the
  // kept positions.
  EXPECT_LE(tower.view->bricks.held(), game::SpawnedBricks::kKeptPositions);
}

}  // namespace
