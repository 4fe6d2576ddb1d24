// The opponents piece of "05_Game" in the real game: the baby hero driven by its real rig and
// animations.
#include <gtest/gtest.h>

#include "app/event_types.hpp"
#include "app/scene_names.hpp"
#include "engine/scene/game_object.hpp"
#include "opponents/baby_character_view.hpp"
#include "support/game_harness.hpp"

namespace {

namespace events = game::EventTypes;

TEST(OpponentsPieceTest, TheBabyCheersWithoutTheLumpInItsHand) {
  test::GameHarness h;
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(game::SceneNames::Game); }, 20));
  h.frames(2);
  engine::GameObject* playArea = h.world().find("PlayArea");
  ASSERT_NE(playArea, nullptr);
  engine::GameObject* babyObject = playArea->findChild("BabyCharacter");  // away until called
  ASSERT_NE(babyObject, nullptr);
  game::BabyCharacterView* baby = babyObject->getComponent<game::BabyCharacterView>();
  ASSERT_NE(baby, nullptr);
  engine::GameObject* lump = baby->handMud.get();
  ASSERT_NE(lump, nullptr);

  h.dispatch(events::BabyGameStarted);
  h.seconds(1);
  EXPECT_TRUE(lump->activeInHierarchy()) << "the baby comes with the lump in its hand";
  h.dispatch(events::BabyGameended);
  for (int frame = 0; frame < 60; ++frame) {  // the cheer, before the baby sinks away
    h.frames(1);
    ASSERT_FALSE(lump->activeSelf()) << "frame " << frame << " of the cheer";
  }
}

}  // namespace
