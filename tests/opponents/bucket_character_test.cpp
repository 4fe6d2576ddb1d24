/*
 * Drives the bucket view with dispatched events and checks which of two kids it leaves active.
 * build() sets the kids and the bucket side by side under one holder, a first frame hides both
 * kids, and a pick then has to show one and name it in selectedCharacter. Restarting and hiding
 * the bucket are tried on a choice already made.
 */
#include "opponents/bucket_character_view.hpp"

#include <gtest/gtest.h>

#include "app/event_types.hpp"
#include "opponents/mud_thrower_view.hpp"
#include "support/scenery_test_context.hpp"

namespace {

using namespace game::EventTypes;

TEST(BucketChoice, GirlAndBoyEachComeInFiveOfTenDraws) {
  int girls = 0;
  for (int k = 0; k <= 9; ++k) girls += game::BucketcharacterView::picksGirl(k);
  EXPECT_EQ(girls, 5);
}

class BucketCharacterTest : public scenery_test::SceneryFixture {
 protected:
  engine::GameObject* boy = nullptr;
  engine::GameObject* girl = nullptr;
  engine::GameObject* bucketObject = nullptr;
  game::BucketcharacterView* bucket = nullptr;

  /// The kids are made before the bucket view, as the scene does.
  void build() {
    engine::GameObject& holder = world.createObject("Holder");
    boy = &world.createObject("Boy", &holder);
    boy->addComponent<game::MudThrowerView>();
    girl = &world.createObject("Girl", &holder);
    girl->addComponent<game::MudThrowerView>();
    bucketObject = &world.createObject("Bucket", &holder);
    bucket = &bucketObject->addComponent<game::BucketcharacterView>();
    bucket->boy = boy;
    bucket->girl = girl;
  }
  // Reads each kid's own active flag, so 0 is none, 1 is exactly one and 2 means the old choice
  // was not hidden.
  int shown() const { return int(boy->activeSelf()) + int(girl->activeSelf()); }
};

TEST_F(BucketCharacterTest, PickShowsExactlyOneAndBothComeUp) {
  build();
  frame();
  ASSERT_EQ(shown(), 0);
  int girls = 0;
  for (int i = 0; i < 40; ++i) {
    dispatch(PicMudThrower);
    ASSERT_EQ(shown(), 1);
    EXPECT_EQ(bucket->selectedCharacter.get(), girl->activeSelf() ? girl : boy);
    girls += girl->activeSelf();
  }
  // At even odds a one-sided run of 40 independent draws has a chance of 2 in 2^40.
  EXPECT_GT(girls, 0);
  EXPECT_LT(girls, 40);
}

TEST_F(BucketCharacterTest, RestartHidesTheThrowerFirstAndThenShowsANewChoice) {
  build();
  frame();
  record(FREEZE_ALL);
  for (int i = 0; i < 10; ++i) {
    dispatch(PicMudThrower);
    dispatch(PullMud);
    // One second falls short of the 2.2 s between PullMud and the freeze, so each restart meets a
    // throw still pending; the 3 s after the loop would let a leftover one fire.
    runFor(1);
    dispatch(RELOAD_SCENE);
    EXPECT_EQ(shown(), 1) << "a mud thrower for the new run";
  }
  runFor(3);
  EXPECT_EQ(count(FREEZE_ALL), 0) << "no throw from before the restart carries on";
}

TEST_F(BucketCharacterTest, ChosenBeforeItsFirstFrameStaysShown) {
  build();
  dispatch(PicMudThrower);
  frame();
  EXPECT_EQ(shown(), 1);
}

TEST_F(BucketCharacterTest, HidingTheBucketViewHidesTheChosenCharacter) {
  build();
  frame();
  dispatch(PicMudThrower);
  // The kids are siblings of the bucket, not its children, so the hierarchy does not hide them;
  // the view itself has to clear the flag that shown() reads.
  bucketObject->setActive(false);
  EXPECT_EQ(shown(), 0);
}

}  // namespace
