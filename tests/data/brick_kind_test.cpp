// The brick kinds the templates give, by id: the intro cards they make.
#include "data/brick_kind.hpp"

#include <gtest/gtest.h>

namespace {

// Sets both `special` and `intro`, the two fields that differ here from a default kind, which the
// tests expect to make no card.
game::BrickKind announcedBy(const char* intro) {
  game::BrickKind kind;
  kind.special = true;
  kind.intro = intro;
  return kind;
}

TEST(BrickKinds, OneIntroCardPerCardIdShowingTheFirstBrickOfItsKind) {
  game::BrickKinds kinds;
  kinds.Add("brick_red", {}, "art/bricks/brick_red");
  kinds.Add("brick_heavy", announcedBy("HEAVY"), "art/bricks/brick_heavy");
  kinds.Add("brick_bouncy", announcedBy("BOUNCY"), "art/bricks/brick_bouncy");
  kinds.Add("brick_heavy_big", announcedBy("HEAVY"), "art/bricks/brick_heavy_big");
  const std::vector<game::BrickIntroCard> cards = kinds.IntroCards();
  // Of the four kinds, brick_red has no intro and brick_heavy_big repeats HEAVY, so two cards
  // stay, in the order added. The text ids carry the card id in lower case: HEAVY gives
  // intro.heavy.title.
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].id, "HEAVY");
  EXPECT_EQ(cards[0].art, "art/bricks/brick_heavy");
  EXPECT_EQ(cards[0].titleId, "intro.heavy.title");
  EXPECT_EQ(cards[0].textId, "intro.heavy.text");
  EXPECT_EQ(cards[1].id, "BOUNCY");
  EXPECT_EQ(cards[1].titleId, "intro.bouncy.title");
}

TEST(BrickKinds, AnIdWithoutATemplateIsPlainAndASecondAddReplacesTheKind) {
  game::BrickKinds kinds;
  EXPECT_EQ(kinds.KindOf("brick_ghost"), game::BrickKind{});
  kinds.Add("brick_red", announcedBy("RED"), "");
  // The default kind must wipe out RED rather than merge with it, and the id must still be listed
  // once.
  kinds.Add("brick_red", {}, "");
  EXPECT_EQ(kinds.KindOf("brick_red"), game::BrickKind{});
  EXPECT_EQ(kinds.Ids(), std::vector<std::string>{"brick_red"});
  EXPECT_TRUE(kinds.IntroCards().empty());
}

}  // namespace
