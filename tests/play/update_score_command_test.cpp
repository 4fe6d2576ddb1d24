// The score command: the run's best height and the highscore only ever go up.
#include "support/hud_fixture.hpp"

using namespace game;

namespace {

class UpdateScoreCommandTest : public hud_test::HudTest {};

TEST_F(UpdateScoreCommandTest, RaisesTheRunHeightAndTheHighscore) {
  struct Case {
    int highscore, runHeight, report;
    int expectHighscore, expectRunHeight;
    int newHighscoreEvents;
  };
  const Case cases[] = {
      {0, 0, 3, 3, 3, 1},                                // first report of a first run
      {25, 4, 7, 25, 7, 0},                              // below the highscore: the run's height only
      {25, 24, 26, 26, 26, 1}, {26, 20, 26, 26, 26, 0},  // equal to the highscore is not a new one
      {30, 12, 0, 30, 12, 0},                            // the report of 0 at game over changes nothing
      {8, 9, 5, 8, 9, 0},                                // a lower tower after bricks fell keeps both
  };
  record({EventTypes::NEW_HIGHSCORE});
  for (const Case& c : cases) {
    shared.user.currentHighscore = c.highscore;
    shared.model.currentHight = c.runHeight;
    events.seen.clear();
    dispatch(EventTypes::UPDATE_SCORE, c.report);
    EXPECT_EQ(shared.user.currentHighscore, c.expectHighscore) << c.report;
    EXPECT_EQ(shared.model.currentHight, c.expectRunHeight) << c.report;
    EXPECT_EQ(events.count(EventTypes::NEW_HIGHSCORE), c.newHighscoreEvents) << c.report;
  }
}

TEST_F(UpdateScoreCommandTest, NewHighscoreOncePerNewHeightWithTheHeight) {
  std::vector<int> payloads;
  context.dispatcher().addListener(EventTypes::NEW_HIGHSCORE, &payloads,
                                   [&](const fw::Event& e) { payloads.push_back(e.data.integer()); });
  for (int h : {1, 2, 2, 4, 3, 4, 5}) dispatch(EventTypes::UPDATE_SCORE, h);
  EXPECT_EQ(payloads, (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(shared.user.currentHighscore, 5);
}

TEST_F(UpdateScoreCommandTest, RunsBeforeTheListenersOfTheEvent) {
  int seenByListener = -1;
  context.dispatcher().addListener(EventTypes::UPDATE_SCORE, &seenByListener,
                                   [&] { seenByListener = shared.model.currentHight; });
  dispatch(EventTypes::UPDATE_SCORE, 9);
  EXPECT_EQ(seenByListener, 9);
}

}  // namespace
