// The draws and rules of the results screens: who wins the ticket, which pictures and title
// numbers can come up, where the rewards tower's camera may go, and which voice line is next.
#include <gtest/gtest.h>

#include <set>

#include "engine/random/random.hpp"
#include "rewards/game_over_view.hpp"
#include "rewards/lottery_view.hpp"
#include "rewards/rewards_tower_view.hpp"

namespace {

TEST(LotteryRules, IsWinnerComparesTheWholeNumberQuotientWithTheDraw) {
  struct Case {
    int best, score;
    float r;
    bool wins;
  } cases[] = {
      {12, 12, 1.0f, true},                         // a first run with a positive score: its best is its score
      {12, 12, 0.37f, true},                        // equalled the best
      {12, 11, 0.01f, false},                       // one below the best
      {12, 11, 0.0f, true},                         // ... unless the draw is exactly 0
      {0, 0, 0.2f, false},                          // no best at all
      {0, 0, 0.0f, true},     {5, 11, 1.0f, true},  // 11 / 5 = 2
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::LotteryView::IsWinner(c.best, c.score, c.r), c.wins) << c.best << " " << c.score << " " << c.r;
}

TEST(LotteryRules, DrawsNeverTakeTheLastEntryOrTheUpperBound) {
  engine::Random random(5);
  std::set<int> pictures, titles;
  for (int i = 0; i < 400; ++i) {
    pictures.insert(game::LotteryView::DrawPicture(random, 4));
    titles.insert(game::GameOverView::DrawTitleNumber(random, 6));
  }
  EXPECT_EQ(pictures, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(titles, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(game::LotteryView::DrawPicture(random, 1), 0);
  EXPECT_EQ(game::GameOverView::DrawTitleNumber(random, 1), 1) << "an empty range gives 1";
  EXPECT_EQ(game::GameOverView::DrawTitleNumber(random, 2), 1);
}

TEST(RewardsTowerRules, TheCameraFollowsTheDragWithinItsLimits) {
  const float u = 26.0f / 1280;
  EXPECT_FLOAT_EQ(game::RewardsTowerView::ScrolledY(50, 100, u, 104), 50 - 100 * u);
  EXPECT_FLOAT_EQ(game::RewardsTowerView::ScrolledY(50, 0, u, 104), 50);
  EXPECT_FLOAT_EQ(game::RewardsTowerView::ScrolledY(3, 1000, u, 104), 2.88f);
  EXPECT_FLOAT_EQ(game::RewardsTowerView::ScrolledY(100, -1000, u, 104), 104);
  EXPECT_FLOAT_EQ(game::RewardsTowerView::ScrolledY(100, -10000, u, 125.6f), 125.6f) << "a taller tower";
  EXPECT_FLOAT_EQ(game::RewardsTowerView::ScrolledY(2.88f, -1000, u, 0), 2.88f) << "a tower lower than the view";
}

TEST(RewardsTowerRules, TheNextVoiceLineIsNeverTheLastOne) {
  engine::Random random(3);
  for (int last = 0; last < 3; ++last)
    for (int i = 0; i < 50; ++i) EXPECT_NE(game::RewardsTowerView::DrawOther(random, 3, last), last);
  EXPECT_EQ(game::RewardsTowerView::DrawOther(random, 1, 0), 0) << "a single line is all there is";
  EXPECT_EQ(game::RewardsTowerView::DrawOther(random, 0, 0), -1);
}

}  // namespace
