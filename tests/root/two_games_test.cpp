// Two games in one process: each world has its own context, holder, profile, language table,
// random draws, brick display switch and scratch count, so neither sees the other's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/event_types.hpp"
#include "data/config_service.hpp"
#include "data/game_model.hpp"
#include "data/singleton.hpp"
#include "data/user_state.hpp"
#include "engine/scene/world.hpp"
#include "locale/language.hpp"
#include "play/brick.hpp"
#include "rewards/particle_pool.hpp"
#include "rewards/reward_tower.hpp"
#include "support/game_harness.hpp"

namespace {

namespace events = game::EventTypes;

// Steps both games frame by frame, one after the other, as two games in one process would.
void framesOfBoth(test::GameHarness& a, test::GameHarness& b, int n) {
  for (int i = 0; i < n; ++i) {
    a.frames(1);
    b.frames(1);
  }
}

TEST(TwoGames, KeepTheirOwnContextProfileAndLanguage) {
  test::GameHarness a({.language = "de"});
  test::GameHarness b({.language = "ja"});
  framesOfBoth(a, b, 3);

  ASSERT_NE(a.context(), nullptr);
  ASSERT_NE(b.context(), nullptr);
  EXPECT_NE(a.context(), b.context());
  EXPECT_NE(&a.singleton(), &b.singleton());
  game::UserState& userA = a.context()->injector().get<game::UserState>();
  game::UserState& userB = b.context()->injector().get<game::UserState>();
  EXPECT_NE(&userA, &userB);
  EXPECT_EQ(&userA, &a.singleton().Get<game::UserState>());
  EXPECT_EQ(userA.language, "de");
  EXPECT_EQ(userB.language, "ja");

  EXPECT_EQ(a.language().GetCurrent(), "de");
  EXPECT_EQ(b.language().GetCurrent(), "ja");
  EXPECT_NE(a.language().GetText("ui.sound.on"), b.language().GetText("ui.sound.on"));
  b.dispatch(events::CHANGE_LANGUAGE, fw::EventData(std::string("fr")));
  EXPECT_EQ(b.language().GetCurrent(), "fr");
  EXPECT_EQ(a.language().GetCurrent(), "de");
  EXPECT_EQ(userA.language, "de");

  // One game's profile reset empties its own holder and deletes its own profile only.
  game::GameModel& modelB = b.singleton().Get<game::GameModel>();
  a.dispatch(events::RESET_USER);
  EXPECT_FALSE(std::filesystem::exists(a.profilePath()));
  EXPECT_NE(&a.singleton().Get<game::UserState>(), &userA);
  EXPECT_TRUE(std::filesystem::exists(b.profilePath()));
  EXPECT_EQ(&b.singleton().Get<game::UserState>(), &userB);
  EXPECT_EQ(&b.singleton().Get<game::GameModel>(), &modelB);
  EXPECT_TRUE(a.app().quitting());
  EXPECT_FALSE(b.app().quitting());
}

TEST(TwoGames, OfOneSeedDrawTheSameBricksSideBySide) {
  test::GameHarness a({.seed = 4});
  test::GameHarness b({.seed = 4});
  test::GameHarness other({.seed = 9});
  framesOfBoth(a, b, 3);
  other.frames(3);
  game::ConfigService& configA = a.context()->injector().get<game::ConfigService>();
  game::ConfigService& configB = b.context()->injector().get<game::ConfigService>();
  game::ConfigService& configOther = other.context()->injector().get<game::ConfigService>();
  ASSERT_NE(&configA, &configB);
  game::UserState player;  // past the tutorial, owning every brick
  player.isFirstSessionLottery = false;
  player.isFirstSessionGamePlay = false;
  player.availableBricks = configA.GetBrickRewards(1000, nullptr);
  constexpr int kLevel = 10;
  std::vector<std::string> drawnA, drawnB, drawnOther;
  for (int i = 0; i < 30; ++i) {  // taken in turns: neither game's draws may move the other's
    drawnA.push_back(configA.RandomBrick(kLevel, player));
    drawnB.push_back(configB.RandomBrick(kLevel, player));
    drawnOther.push_back(configOther.RandomBrick(kLevel, player));
  }
  EXPECT_EQ(drawnA, drawnB);
  EXPECT_NE(drawnA, drawnOther) << "the bricks come from the world's seeded generator";
  EXPECT_NE(std::count(drawnA.begin(), drawnA.end(), drawnA.front()), 30) << "the draws must vary to show anything";
}

TEST(TwoGames, HaveTheirOwnBrickDisplaySwitchAndScratchCount) {
  test::GameHarness a;
  test::GameHarness b;
  framesOfBoth(a, b, 2);
  int displayedInB = 0;
  game::Brick::DisplayBehaviour(b.world()) = [&](engine::GameObject&) { ++displayedInB; };

  // A world without a context has no switch: its display copies only lose their behaviour.
  engine::World bare;
  EXPECT_FALSE(game::Brick::DisplayBehaviour(bare));

  engine::GameObject* inA = a.world().templates().create("Bricks/brick_red");
  ASSERT_NE(inA, nullptr);
  inA->getComponent<game::Brick>()->ChangeToDumbBrick();
  EXPECT_NE(inA->getComponent<game::RewardTower>(), nullptr) << "the context's own switch";
  EXPECT_EQ(displayedInB, 0);
  engine::GameObject* inB = b.world().templates().create("Bricks/brick_red");
  ASSERT_NE(inB, nullptr);
  inB->getComponent<game::Brick>()->ChangeToDumbBrick();
  EXPECT_EQ(displayedInB, 1);
  EXPECT_EQ(inB->getComponent<game::RewardTower>(), nullptr);

  game::ParticlePool::DamageCount(a.world()) = 94;
  EXPECT_EQ(game::ParticlePool::DamageCount(b.world()), 0);
}

}  // namespace
