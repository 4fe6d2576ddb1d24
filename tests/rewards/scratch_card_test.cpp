// The scratch card's counting: pieces touched by the brush count once each, and the card is
// uncovered at 94 of 125 (more than three quarters), at the watcher's next check.
#include <gtest/gtest.h>

#include <memory>

#include "app/layers.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/templates.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "rewards/particle_pool.hpp"
#include "support/frame.hpp"

namespace {

using testing_support::kFrame;

// Builds a pool of pieces in a bare world, without the lottery screen around it, and counts in
// empties how often the pool raises OnPoolEmpty. The tests drive it by hand: touch() reports a
// contact to one piece, seconds() lets the watcher and the tweens run, and DamageCount(world)
// gives the pieces counted so far.
class ScratchCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.addService(std::make_unique<engine::TweensB>(world));
    world.templates().add("Piece", [](engine::World& w, engine::GameObject* parent) {
      engine::GameObject& o = w.createObject("Piece", parent);
      o.addComponent<engine::SpriteRenderer>();
      o.addComponent<game::CollisionParticle>();
      return &o;
    });
    engine::GameObject& o = world.createObject("Pool");
    pool = &o.addComponent<game::ParticlePool>();
    pool->clone = "Piece";
    brush.setTag(game::kBrushTag);
    connection = pool->OnPoolEmpty.connect([this] { ++empties; });
    world.step(kFrame);
    pool->Init();
  }

  // Calls the piece's collision handler directly, so no physics step or real overlap is needed.
  // The index is the piece's place among the pool's children and must be below their number, as
  // nothing checks it.
  void touch(int index, engine::GameObject& by) {
    engine::GameObject& piece = pool->transform().children()[size_t(index)]->gameObject();
    engine::Collision2D c;
    c.gameObject = &by;
    c.contactCount = 1;
    c.points[0].normal = {0, 1};
    piece.getComponent<game::CollisionParticle>()->onCollisionEnter2D(c);
  }
  // Adding 0.5 rounds to the nearest whole frame, so 0.5 s gives 30 steps and 3.2 s gives 192.
  void seconds(double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) world.step(kFrame);
  }

  engine::World world;
  // Must stay below world, since members are initialised in the order they are declared.
  engine::GameObject& brush = world.createObject("Brush");
  game::ParticlePool* pool = nullptr;
  engine::Connection connection;
  int empties = 0;
};

TEST_F(ScratchCardTest, PiecesAreSpreadHiddenInsideTheCircle) {
  ASSERT_EQ(pool->transform().children().size(), size_t(game::ParticlePool::PARTICLE_COUNT));
  for (engine::Transform* t : pool->transform().children()) {
    const engine::Vec3 p = t->localPosition(), s = t->localScale();
    EXPECT_LE(std::hypot(p.x, p.y), game::ParticlePool::kSpread + 1e-3f);
    EXPECT_GE(s.x, 1);
    EXPECT_LE(s.x, 2);
    EXPECT_EQ(s.x, s.y);
    EXPECT_FALSE(t->gameObject().getComponent<engine::SpriteRenderer>()->enabled());
  }
}

TEST_F(ScratchCardTest, NinetyThreePiecesNeverCompleteTheNinetyFourthDoesWithinHalfASecond) {
  // Three quarters of 125 is 93.75, so 93 pieces fall just short and the 94th crosses the line.
  for (int i = 0; i < 93; ++i) touch(i, brush);
  seconds(5);
  EXPECT_EQ(game::ParticlePool::DamageCount(world), 93);
  EXPECT_EQ(empties, 0);
  touch(93, brush);
  seconds(0.5);
  EXPECT_EQ(empties, 1);
  seconds(2);
  EXPECT_EQ(empties, 1) << "raised once";
}

TEST_F(ScratchCardTest, APieceTouchedTwiceCountsOnceAndOnlyTheBrushCounts) {
  // It has no brush tag, so its touch must leave the count at 0.
  engine::GameObject& finger = world.createObject("NotTheBrush");
  touch(0, finger);
  EXPECT_EQ(game::ParticlePool::DamageCount(world), 0);
  touch(0, brush);
  touch(0, brush);
  EXPECT_EQ(game::ParticlePool::DamageCount(world), 1);
  engine::GameObject& piece = pool->transform().children()[0]->gameObject();
  EXPECT_TRUE(piece.getComponent<engine::SpriteRenderer>()->enabled()) << "shown as a flake";
  seconds(3.2);
  EXPECT_NEAR(piece.getComponent<engine::SpriteRenderer>()->color.a, 0, 1e-3) << "faded out after 2 + 1 s";
}

TEST_F(ScratchCardTest, CleanUpStopsTheWatcherAndRemovesThePieces) {
  pool->CleanUp();
  // Set by hand after the clean-up to a full count, so a watcher still running would raise the
  // event within the second that follows.
  game::ParticlePool::DamageCount(world) = 125;
  seconds(1);
  EXPECT_EQ(empties, 0);
  EXPECT_TRUE(pool->transform().children().empty());
}

}  // namespace
