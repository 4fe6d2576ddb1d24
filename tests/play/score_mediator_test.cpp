// The score label: "0" at first and at each run's start, each positive height, off the screen at
// game over.
#include "support/hud_fixture.hpp"

using namespace game;

namespace {

// Each test gets a ScoreView on a fresh object. Both pointers refer to objects owned by the
// fixture's world, so a test may use them but must not delete them.
class ScoreMediatorTest : public hud_test::HudTest {
 protected:
  ScoreView* view = nullptr;
  engine::Label* label = nullptr;
  void SetUp() override {
    view = &makeView<ScoreView>("score", [&](ScoreView& v) {
      label = &v.gameObject().addComponent<engine::Label>();
      // A text the game would not produce, so the "0" expected in the first test must have been
      // written during registration and not left over from the label's own start value.
      label->text = "scene text";
      v.currentHight = label;
    });
  }
};

TEST_F(ScoreMediatorTest, ShowsZeroWhenRegisteredAndThenEachPositiveHeight) {
  EXPECT_EQ(label->text, "0");
  for (int h : {1, 12, 1234}) {
    dispatch(EventTypes::UPDATE_SCORE, h);
    EXPECT_EQ(label->text, std::to_string(h));
  }
}

// The 17 comes first because a label still at "0" would look the same whether the zero report was
// ignored or shown.
TEST_F(ScoreMediatorTest, TheReportOfZeroKeepsTheLabel) {
  dispatch(EventTypes::UPDATE_SCORE, 17);
  dispatch(EventTypes::UPDATE_SCORE, 0);
  EXPECT_EQ(label->text, "17");
}

TEST_F(ScoreMediatorTest, EveryRunStartsAtZero) {
  // "Play again" restarts the run; Home and then Play starts a new one.
  for (const char* start : {EventTypes::RELOAD_SCENE, EventTypes::START_GAME}) {
    SCOPED_TRACE(start);
    dispatch(EventTypes::UPDATE_SCORE, 23);
    dispatch(EventTypes::GAME_OVER);
    dispatch(start);
    EXPECT_EQ(label->text, "0");
  }
}

TEST_F(ScoreMediatorTest, GameOverMovesTheLabelUpThreeHundredPixelsInOneSecond) {
  view->transform().setLocalPosition({0, 80, 0});
  dispatch(EventTypes::GAME_OVER);
  run(1.1f);
  // Starting from 80, the label ends at 80 - 300 = -220; the extra 0.1 s in the run lets the
  // one-second move finish.
  EXPECT_FLOAT_EQ(view->transform().localPosition().y, 80 - 300);  // canvas y is down
}

TEST_F(ScoreMediatorTest, GameOverReportOfZeroChangesNeitherScoreCameraNorHeroMeter) {
  // The whole end of a run as the dispenser reports it: "GAME_OVER", then a height of 0.
  auto& home = world.createObject("camera_home");
  auto& cameraView = addView<GameCameraView>(camera->gameObject(), [&](GameCameraView& v) {
    v.gameCamera = &camera->gameObject();
    v.cam = camera;
    v.initialPosition = &home;
  });
  engine::UiImage* gauge = nullptr;
  makeView<HeroMeterView>("hero_meter", [&](HeroMeterView& v) {
    gauge = &v.gameObject().addComponent<engine::UiImage>();
    v.frame = gauge;
  });
  run(1.0f / 60);
  shared.model.heroMeterCount = 3;
  dispatch(EventTypes::UPDATE_SCORE, 9);
  // Lets a camera move started by the height of 9 run out, so a tween found after the next report
  // could only come from the 0.
  run(1.1f);
  const int highscore = shared.user.currentHighscore;
  dispatch(EventTypes::UPDATE_SCORE, 0);
  EXPECT_EQ(label->text, "9");
  EXPECT_EQ(shared.model.currentHight, 9);
  EXPECT_EQ(shared.user.currentHighscore, highscore);
  EXPECT_FLOAT_EQ(cameraView.currentHeight, 9);
  EXPECT_FALSE(world.service<engine::TweensB>().isTweening(camera->gameObject()));
  run(0.6f);
  EXPECT_EQ(shared.model.heroMeterCount, 3);
  // The count was set to 3 by hand and must still fill three of five parts, 0.6 of the gauge,
  // after time for a change to show.
  EXPECT_FLOAT_EQ(gauge->fillAmount, 3.0f / 5.0f);
}

}  // namespace
