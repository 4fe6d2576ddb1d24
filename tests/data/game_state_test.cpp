// The shared records and small helpers: instance holder, stencil numbers, run reset, coin flips,
// content switch.
#include <gtest/gtest.h>

#include "data/camera_utils.hpp"
#include "data/content_manager.hpp"
#include "data/game_model.hpp"
#include "data/random_utils.hpp"
#include "data/singleton.hpp"
#include "data/stencil_id.hpp"
#include "data/user_state.hpp"
#include "engine/random/random.hpp"
#include "engine/scene/world.hpp"

using namespace game;

TEST(Singleton, GetReturnsOneInstanceUntilResetAll) {
  Singleton holder;
  GameModel& first = holder.Get<GameModel>();
  first.brickLevel = 7;
  EXPECT_EQ(&holder.Get<GameModel>(), &first);
  // Shared ownership keeps the first model alive after the holder lets go of it. Its memory
  // therefore cannot be reused for the new model, which makes the address comparison below
  // reliable.
  auto held = holder.Share<GameModel>();  // as the context holds it
  holder.ResetAll();
  GameModel& fresh = holder.Get<GameModel>();
  EXPECT_NE(&fresh, held.get());
  EXPECT_EQ(fresh.brickLevel, 1);
  EXPECT_EQ(held->brickLevel, 7);  // the old one stays usable until the app ends
}

TEST(Singleton, ResetForgetsOnlyThatType) {
  Singleton holder;
  holder.Get<UserState>().sessions = 4;
  holder.Get<GameModel>().brickLevel = 3;
  // Both values were moved off their defaults, so sessions going back to 0 while brickLevel stays
  // 3, not a new model's 1, shows that one type alone was dropped.
  holder.Reset<UserState>();
  EXPECT_EQ(holder.Get<UserState>().sessions, 0);
  EXPECT_EQ(holder.Get<GameModel>().brickLevel, 3);
}

TEST(Singleton, EachWorldHasItsOwnHolderForItsWholeLife) {
  engine::World first;
  engine::World second;
  Singleton& holder = Singleton::Of(first);
  EXPECT_EQ(&Singleton::Of(first), &holder);
  EXPECT_NE(&Singleton::Of(second), &holder);
  // Written through the reference taken earlier and read back through a new lookup, so both have
  // to lead to the same holder.
  holder.Get<UserState>().sessions = 4;
  EXPECT_EQ(Singleton::Of(second).Get<UserState>().sessions, 0);
  EXPECT_EQ(Singleton::Of(first).Get<UserState>().sessions, 4);
}

TEST(StencilID, CountsFromFourAndWrapsAfter124) {
  Singleton holder;
  std::vector<int> ids;
  // The first id is 4, so index 120 holds 124. The next one wraps to 0, not to 4, and the low
  // numbers then come up as well. The counter belongs to the holder, which is why ResetAll starts
  // it at 4 again.
  for (int i = 0; i < 123; ++i) ids.push_back(StencilID::GetID(holder));
  EXPECT_EQ(ids[0], 4);
  EXPECT_EQ(ids[120], 124);
  EXPECT_EQ(ids[121], 0);
  EXPECT_EQ(ids[122], 1);
  holder.ResetAll();
  EXPECT_EQ(StencilID::GetID(holder), 4);
}

TEST(GameModel, ResetKeepsOldLivesAndGivesANewList) {
  GameModel model;
  model.brickLevel = 4;
  model.currentHight = 30;
  model.currentLives = 2;
  model.oldLives = 3;
  model.allowedBricks = {"brick_red"};
  model.brickCount = 9;
  model.heroMeterCount = 4;
  model.heroMeterFull = 6;
  model.heroMeterLevel = 2;
  // Kept only to be compared, never read through. Clearing the vector in place would keep its
  // buffer and so this address; Reset has to put a new list there instead.
  const std::string* oldData = model.allowedBricks.data();
  model.Reset();
  EXPECT_EQ(model.brickLevel, 1);
  EXPECT_EQ(model.currentHight, 0);
  EXPECT_EQ(model.currentLives, 0);
  EXPECT_EQ(model.oldLives, 3);
  EXPECT_TRUE(model.allowedBricks.empty());
  EXPECT_NE(model.allowedBricks.data(), oldData);
  EXPECT_EQ(model.brickCount, 0);
  EXPECT_EQ(model.heroMeterCount, 0);
  EXPECT_EQ(model.heroMeterFull, 1);
  EXPECT_EQ(model.heroMeterLevel, 1);
}

TEST(UserState, NewProfileObjectHasGermanAndNoWonBrick) {
  const UserState user;
  EXPECT_EQ(user.language, "de");
  EXPECT_FALSE(user.winningBrickId.has_value());
  EXPECT_TRUE(user.soundIsOn && user.isFirstTip && user.isSecondip && user.isTutorialVillain);
  EXPECT_FALSE(user.haveExtraLive);
}

TEST(RandomUtils, TrueOrFalseIsAFairCoinOnTheGivenGenerator) {
  // A fixed seed gives the same flips in each run. For 10000 fair flips the standard deviation is
  // 50, so the tolerance of 300 is wide but still catches a lopsided coin.
  engine::Random random(42);
  int trues = 0;
  for (int i = 0; i < 10000; ++i) trues += RandomUtils::TrueOrFalse(random) ? 1 : 0;
  EXPECT_NEAR(trues, 5000, 300);
}

TEST(ContentManager, SetsItsContentBeforeTheFirstFrame) {
  for (const bool enabledOnStart : {false, true}) {
    engine::World world;
    auto& content = world.createObject("content");
    // Starts in the opposite state, so the manager has to change something in both cases. With a
    // matching start, a manager that did nothing would pass.
    content.setActive(!enabledOnStart);
    auto& manager = world.createObject("manager").addComponent<ContentManager>();
    manager.content = &content;
    manager.isEnabledOnStart = enabledOnStart;
    world.step(1.0f / 60);
    EXPECT_EQ(content.activeSelf(), enabledOnStart);
  }
}

namespace {
// An orthographic camera showing `unitsPerPixel` world units per screen pixel.
struct FakeCamera {
  float unitsPerPixel;
  // The shift by -5 makes a single converted point useless as a scale. At 0.025, pixel 0 lies at
  // -5 and pixel 1 at -4.975, and only their difference gives 0.025.
  engine::Vec3 screenToWorldPoint(engine::Vec3 p) const { return {p.x * unitsPerPixel - 5, p.y * unitsPerPixel, 0}; }
};
}  // namespace

TEST(CameraUtils, ScaleComesFromOneScreenPixel) {
  EXPECT_NEAR(CameraUtils::UnitsPerPixel(FakeCamera{0.025f}), 0.025f, 1e-6f);
  EXPECT_NEAR(CameraUtils::PixelsPerUnit(FakeCamera{0.025f}), 40.0f, 1e-3f);
  // A camera without any scale gives 0 instead of the infinity a plain division would produce.
  EXPECT_EQ(CameraUtils::PixelsPerUnit(FakeCamera{0.0f}), 0.0f);
}
