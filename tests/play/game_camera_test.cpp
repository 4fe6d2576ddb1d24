// The play camera: climbing, the opponent zoom and back, the game-over zoom and its finished
// event, the reset with the global stop of engine B.
#include "engine/core/log.hpp"
#include "support/hud_fixture.hpp"

using namespace game;

namespace {

// Builds the camera view around the fixture's camera, with a home object at height 0, and records
// the event that ends the game-over zoom. Tests dispatch events and run slightly longer than the
// movement they wait for, such as 1.1 s for a climb of one second, so that the exact end value can
// be compared.
class GameCameraTest : public hud_test::HudTest {
 protected:
  GameCameraView* view = nullptr;
  engine::GameObject* home = nullptr;

  void SetUp() override {
    home = &world.createObject("camera_home");
    home->transform().setPosition({0, 0, -10});
    camera->transform().setPosition({0, 3, -10});  // anywhere: the first frame puts it home
    view = &addView<GameCameraView>(camera->gameObject(), [&](GameCameraView& v) {
      v.gameCamera = &camera->gameObject();
      v.cam = camera;
      v.initialPosition = home;
    });
    record({EventTypes::GAMEOVER_ANIMATION_FINISHED});
    run(1.0f / 60);
  }
  float y() const { return camera->transform().position().y; }
  float size() const { return camera->orthographicSize; }
};

TEST_F(GameCameraTest, StartsAtHomeWithTheDefaultSize) {
  EXPECT_FLOAT_EQ(y(), 0);
  EXPECT_FLOAT_EQ(size(), GameCameraView::DEFAULT_SIZE);
}

TEST_F(GameCameraTest, ClimbsToEachGreaterHeightInOneSecond) {
  dispatch(EventTypes::UPDATE_SCORE, 8);
  run(0.5f);
  EXPECT_GT(y(), 0);
  EXPECT_LT(y(), 8);
  run(0.6f);
  EXPECT_FLOAT_EQ(y(), 8);
  EXPECT_FLOAT_EQ(view->currentHeight, 8);
}

TEST_F(GameCameraTest, NeverMovesDownOrForAnEqualHeight) {
  dispatch(EventTypes::UPDATE_SCORE, 6);
  run(1.1f);
  // Looking for a running tween right after the dispatch also catches a movement that would end at
  // the same height, which the position alone would not show.
  auto& tweens = world.service<engine::TweensB>();
  for (int report : {6, 4, 0}) {
    dispatch(EventTypes::UPDATE_SCORE, report);
    EXPECT_FALSE(tweens.isTweening(camera->gameObject())) << report;
    EXPECT_FLOAT_EQ(view->currentHeight, 6) << report;
  }
  run(1.1f);
  EXPECT_FLOAT_EQ(y(), 6);
}

TEST_F(GameCameraTest, StinkyBrickZoomsOutToShowTheOpponent) {
  struct Case {
    int towerHeight;
    float expectY;
  };
  // The expected heights fit the larger of 22 and the tower height plus 7: 14 + 7 = 21 stays at
  // 22, while 30 + 7 gives 37.
  for (const Case& c : {Case{0, 22}, Case{10, 22}, Case{14, 22}, Case{30, 37}}) {
    // Heights that are not greater are ignored within a run, so the reset lets each case start
    // from the ground.
    dispatch(EventTypes::RELOAD_SCENE);
    if (c.towerHeight > 0) dispatch(EventTypes::UPDATE_SCORE, c.towerHeight);
    run(1.1f);
    dispatch(EventTypes::BRICK_DROPPED, &makeBrick({0, float(c.towerHeight), 0}, true));
    run(2.1f);
    EXPECT_FLOAT_EQ(size(), GameCameraView::OPPONENT_SIZE) << c.towerHeight;
    EXPECT_FLOAT_EQ(y(), c.expectY) << c.towerHeight;
  }
}

TEST_F(GameCameraTest, ARunStartsFromItsOwnHeight) {
  // A taller run first; then, however the next run starts, a stinky brick before the camera
  // has climbed shows the opponent over the new, low tower, and the zoom back returns to the
  // default view.
  for (const char* restart : {EventTypes::RELOAD_SCENE, EventTypes::Home}) {
    dispatch(EventTypes::UPDATE_SCORE, 60);
    run(1.1f);
    dispatch(restart);
    dispatch(EventTypes::BRICK_DROPPED, &makeBrick({0, 4, 0}, true));
    run(2.1f);
    EXPECT_FLOAT_EQ(y(), GameCameraView::OPPONENT_SIZE) << restart;
    dispatch(EventTypes::RESET_CAM_POS);
    run(1.1f);
    EXPECT_FLOAT_EQ(y(), GameCameraView::DEFAULT_SIZE) << restart;
    EXPECT_FLOAT_EQ(size(), GameCameraView::DEFAULT_SIZE) << restart;
    dispatch(EventTypes::RELOAD_SCENE);
  }
}

TEST_F(GameCameraTest, PlainBrickLeavesTheZoomAlone) {
  dispatch(EventTypes::BRICK_DROPPED, &makeBrick({0, 1, 0}));
  run(2.1f);
  EXPECT_FLOAT_EQ(size(), GameCameraView::DEFAULT_SIZE);
  EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(GameCameraTest, ZoomsBackWhenTheBabyGameEndsOrPauses) {
  for (const char* event : {EventTypes::RESET_CAM_POS, EventTypes::BabyGamePaused}) {
    dispatch(EventTypes::RELOAD_SCENE);
    dispatch(EventTypes::UPDATE_SCORE, 20);
    run(1.1f);
    dispatch(EventTypes::BRICK_DROPPED, &makeBrick({0, 20, 0}, true));
    run(2.1f);
    dispatch(EventTypes::UPDATE_SCORE, 24);  // below the opponent view's 27: no move
    dispatch(EventTypes::UPDATE_SCORE, 30);  // above it: the opponent view climbs too
    run(1.1f);
    EXPECT_FLOAT_EQ(y(), 30) << event;
    EXPECT_FLOAT_EQ(size(), GameCameraView::OPPONENT_SIZE) << event;
    dispatch(event);
    run(1.1f);
    EXPECT_FLOAT_EQ(size(), GameCameraView::DEFAULT_SIZE) << event;
    // The zoom back restores the size but keeps the greatest reported height, here 30. Over a low
    // tower, as in ARunStartsFromItsOwnHeight, the same reset ends at DEFAULT_SIZE instead.
    EXPECT_FLOAT_EQ(y(), 30) << event;
  }
}

TEST_F(GameCameraTest, GameOverZoomsOutOverTheTowerAndFinishesAboutFiveAndAHalfSecondsLater) {
  struct Case {
    int towerHeight;
    float expectSize, expectY;
  };
  // In each row the camera's height is its size less 7.5: 13 gives 5.5 and 40 gives 32.5. Towers
  // of 3 and 16 keep the default size, and the one of 50 needs the wider view.
  for (const Case& c : {Case{3, 13, 5.5f}, Case{16, 13, 5.5f}, Case{50, 40, 32.5f}}) {
    dispatch(EventTypes::RELOAD_SCENE);
    // The counts below are per case, so events recorded for the previous tower have to go.
    events.seen.clear();
    // The game-over zoom takes the tower height from the shared model, not from an UPDATE_SCORE
    // event, so it is set before the dispatch.
    shared.model.currentHight = c.towerHeight;
    dispatch(EventTypes::GAME_OVER);
    run(2.1f);
    EXPECT_FLOAT_EQ(size(), c.expectSize) << c.towerHeight;
    EXPECT_FLOAT_EQ(y(), c.expectY) << c.towerHeight;
    run(3.2f);  // 5.3 s after game over
    EXPECT_EQ(events.count(EventTypes::GAMEOVER_ANIMATION_FINISHED), 0) << c.towerHeight;
    run(0.4f);  // 5.7 s
    EXPECT_EQ(events.count(EventTypes::GAMEOVER_ANIMATION_FINISHED), 1) << c.towerHeight;
    EXPECT_FLOAT_EQ(size(), GameCameraView::DEFAULT_SIZE) << "back to 13 at once";
    // Well past the end of the sequence, to show that the finished event is not sent a second
    // time.
    run(6);
    EXPECT_EQ(events.count(EventTypes::GAMEOVER_ANIMATION_FINISHED), 1) << c.towerHeight;
  }
}

TEST_F(GameCameraTest, InGermanTheZoomWaitsForTheVoiceLine) {
  Language::Of(world).SetCurrent("de");
  engine::LogCapture log;
  shared.model.currentHight = 50;
  dispatch(EventTypes::GAME_OVER);
  run(2.1f);
  EXPECT_EQ(log.count("Play Zoom Sound"), 1);  // no voice is playing: straight on
  // The same size after the same 2.1 s as for the tower of 50 in the test above, so the wait costs
  // no noticeable time when no voice plays.
  EXPECT_FLOAT_EQ(size(), 40);
}

TEST_F(GameCameraTest, ResetStopsEveryTweenOfEngineBAndLeavesEngineA) {
  auto& other = world.createObject("music");
  auto& character = world.createObject("villain");
  // Both tweens last 5 s and the reset comes after 1 s, so neither can have ended by itself when
  // it is checked. The object belongs to neither the camera nor its view, which shows that the
  // stop reaches all of engine B.
  world.service<engine::TweensB>().moveX(other.transform(), 10, 5);
  world.service<engine::TweensA>().moveX(character.transform(), 10, 5);
  shared.model.currentHight = 50;
  dispatch(EventTypes::GAME_OVER);
  run(1);
  for (const char* event : {EventTypes::RELOAD_SCENE, EventTypes::Home}) {
    dispatch(event);
    EXPECT_FALSE(world.service<engine::TweensB>().isTweening(other)) << event;
    EXPECT_TRUE(world.service<engine::TweensA>().isTweening(character)) << event;
    EXPECT_FLOAT_EQ(size(), GameCameraView::DEFAULT_SIZE) << event;
    EXPECT_FLOAT_EQ(y(), 0) << event;
  }
  // The finished event would come within 5.7 s of game over, so by now a zoom that had survived
  // the reset would have sent it.
  run(6);
  EXPECT_EQ(events.count(EventTypes::GAMEOVER_ANIMATION_FINISHED), 0) << "the zoom was stopped";
}

}  // namespace
