// The highscore marker: placed at the best height at each run start (above 10 only), one
// celebration per run, re-armed by a restart.
#include "engine/core/log.hpp"
#include "support/hud_fixture.hpp"

using namespace game;

namespace {

// Holds a highscore marker with its `swag` and confetti, both inactive at first, and counts
// celebrations through the log.
class HighscoreMediatorTest : public hud_test::HudTest {
 protected:
  HighscoreView* view = nullptr;
  engine::GameObject* swag = nullptr;
  engine::ParticleSystem* confetti = nullptr;
  engine::LogCapture log;

  void SetUp() override {
    view = &makeView<HighscoreView>("highscore", [&](HighscoreView& v) {
      swag = &world.createObject("swag", &v.gameObject());
      swag->setActive(false);
      auto& effect = world.createObject("confetti", &v.gameObject());
      engine::ParticleSystemDef def;
      // The effect must not play by itself, so that isPlaying() can only come from a celebration.
      def.playOnAwake = false;
      confetti = &effect.addComponent<engine::ParticleSystem>(def);
      effect.setActive(false);
      v.swag = swag;
      v.confetti = confetti;
      // x and z are not zero, so a test can tell that placing the marker changes the height alone.
      v.transform().setPosition({2, 0, 3});
    });
  }
  // A celebration is recognised by the "Party" text it logs, so changing that text breaks these
  // tests.
  int parties() const { return log.count("Party"); }
  /// Plays a run: starts it with `start`, then reports the heights (through the command).
  void play(const char* start, std::initializer_list<int> heights) {
    dispatch(start);
    for (int h : heights) {
      dispatch(EventTypes::UPDATE_SCORE, h);
      run(0.1f);
    }
  }
};

TEST_F(HighscoreMediatorTest, MarkerAtTheBestHeightAboveTen) {
  struct Case {
    int best;
    bool shown;
  };
  // 10 and 11 stand on both sides of the limit: a best of exactly 10 shows no marker.
  for (const Case& c : {Case{0, false}, Case{10, false}, Case{11, true}, Case{25, true}}) {
    // Home comes between the cases because a second START_GAME in a running game does not set up
    // the run again.
    dispatch(EventTypes::Home);
    shared.user.currentHighscore = c.best;
    dispatch(EventTypes::START_GAME);
    EXPECT_EQ(swag->activeSelf(), c.shown) << c.best;
    if (c.shown) {
      EXPECT_EQ(view->transform().position(), (engine::Vec3{2, float(c.best), 3})) << c.best;
    }
  }
}

TEST_F(HighscoreMediatorTest, CelebratesOncePerRunWhenTheMarkerIsBeaten) {
  shared.user.currentHighscore = 25;
  // Reaching 25 only equals the marker. The celebration needs 26.
  play(EventTypes::START_GAME, {20, 25});
  EXPECT_EQ(parties(), 0);
  play(EventTypes::START_GAME, {26});  // "Start_Game" again while listening adds nothing
  EXPECT_EQ(parties(), 1);
  EXPECT_TRUE(confetti->gameObject().activeSelf());
  EXPECT_TRUE(confetti->isPlaying());
  // These heights go on raising the best, but the celebration for this run is spent and the marker
  // stays at 25.
  for (int h : {27, 28, 40}) dispatch(EventTypes::UPDATE_SCORE, h);
  EXPECT_EQ(parties(), 1);
  EXPECT_EQ(view->transform().position().y, 25) << "the marker stays where the run began";
}

TEST_F(HighscoreMediatorTest, RestartReArmsTheCelebration) {
  shared.user.currentHighscore = 25;
  // Landing at 26 also makes 26 the new best, which is where the marker stands after the restart.
  play(EventTypes::START_GAME, {26});
  dispatch(EventTypes::GAME_OVER);
  EXPECT_FALSE(swag->activeSelf());
  play(EventTypes::RELOAD_SCENE, {});
  EXPECT_FALSE(confetti->gameObject().activeSelf()) << "the last celebration is put away";
  EXPECT_EQ(view->transform().position().y, 26);
  // 27 beats the marker at 26 and brings the second celebration. 28 belongs to the same run and
  // adds none, so the total is 2.
  play(EventTypes::RELOAD_SCENE, {27, 28});
  EXPECT_EQ(parties(), 2);
}

TEST_F(HighscoreMediatorTest, FirstRunEverHasNoMarkerAndNoCelebration) {
  std::vector<int> newHighscores;
  context.dispatcher().addListener(EventTypes::NEW_HIGHSCORE, &newHighscores,
                                   [&](const fw::Event& e) { newHighscores.push_back(e.data.integer()); });
  play(EventTypes::START_GAME, {4, 8, 11, 12});
  // Every height here beats the best before it and is reported, including 11 and 12. Still nothing
  // is celebrated, because the run began without a marker and passing ten on the way does not
  // create one.
  EXPECT_EQ(newHighscores, (std::vector<int>{4, 8, 11, 12}));
  EXPECT_FALSE(swag->activeSelf());
  EXPECT_EQ(parties(), 0);
  // The next run has a marker at 12 and celebrates beating it.
  play(EventTypes::RELOAD_SCENE, {13});
  EXPECT_EQ(parties(), 1);
}

}  // namespace
