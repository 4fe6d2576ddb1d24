#include "templates/bricks.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/data_check.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/core/log.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/scene/world.hpp"
#include "play/brick.hpp"
#include "play/sticky_object.hpp"

namespace {

struct BrickTemplatesTest : ::testing::Test {
  engine::World world;
  engine::Physics2D& physics = world.addService(std::make_unique<engine::Physics2D>(world));
  std::vector<std::string> ids;
  BrickTemplatesTest() {
    engine::log::setQuiet(true);
    ids = scenes::registerBrickTemplates(world);
  }
  game::Brick& make(const std::string& id) {
    engine::GameObject* o = world.templates().create("Bricks/" + id);
    EXPECT_NE(o, nullptr) << id;
    return *o->getComponent<game::Brick>();
  }
};

TEST_F(BrickTemplatesTest, EveryConfiguredBrickHasATemplateAndTheDataCheckAgrees) {
  auto text = world.resources().loadText("config/bricks");
  ASSERT_TRUE(text);
  for (const auto& row : nlohmann::json::parse(*text)) {
    const std::string id = row["id"];
    EXPECT_TRUE(world.templates().has("Bricks/" + id)) << id;
  }
  for (const char* t : {"CollisionParticles_01", "CollisionParticles_02", "CollisionParticles_03", "Effects/GlowParticle"})
    EXPECT_TRUE(world.templates().has(t)) << t;
  const auto problems = game::checkGameData(world.resources().root(), [&](const std::string& id) {
    return world.templates().has("Bricks/" + id);
  });
  for (const auto& p : problems) EXPECT_EQ(p.line().find("template"), std::string::npos) << p.line();
}

TEST_F(BrickTemplatesTest, EveryBrickHasRopeIceAndFacesThatPlayTheirAnimations) {
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    game::Brick& b = make(id);
    EXPECT_EQ(b.gameObject().name(), id);
    EXPECT_EQ(b.gameObject().layer(), 8);
    ASSERT_TRUE(b.rope);
    ASSERT_TRUE(b.ice);
    EXPECT_TRUE(b.rope->activeSelf());
    EXPECT_FALSE(b.ice->activeSelf());
    EXPECT_NE(b.gameObject().getComponent<engine::Rigidbody2D>(), nullptr);
    ASSERT_FALSE(b.skeletonAnimations.empty());
    for (const char* a : {"start", "appear", "default", "special", "idle"}) EXPECT_TRUE(b.skeletonAnimations[0]->hasAnimation(a)) << a;
    EXPECT_EQ(b.isStinky, id.find("stinky") != std::string::npos);
    EXPECT_EQ(b.gameObject().getComponent<game::StickyObject>() != nullptr, id.find("sticky") != std::string::npos);
    world.destroyNow(b.gameObject());
  }
}

TEST_F(BrickTemplatesTest, KindsDifferInTheirPhysics) {
  auto collider = [&](const std::string& id) {
    game::Brick& b = make(id);
    return b.gameObject().getComponent<engine::BoxCollider2D>();
  };
  EXPECT_GT(collider("brick_heavy")->density(), 2 * collider("brick_red")->density());
  EXPECT_LT(collider("brick_slippery")->friction(), 0.1f);
  EXPECT_TRUE(make("brick_freeze").isFrozen);
  EXPECT_TRUE(make("brick_stinky").alert);
}

TEST_F(BrickTemplatesTest, DirtPuffsRemoveThemselves) {
  engine::Ref<engine::GameObject> puff = world.templates().create("CollisionParticles_02");
  ASSERT_TRUE(puff);
  for (int i = 0; i < 240 && puff; ++i) world.step(1.0f / 60);
  EXPECT_FALSE(puff);
}

TEST_F(BrickTemplatesTest, BadTemplateTextIsRefused) {
  EXPECT_FALSE(scenes::parseBrickTemplate("[1, 2]", "test"));
  auto d = scenes::parseBrickTemplate(R"({"id": "x", "friction": "wet"})", "test");
  ASSERT_TRUE(d);
  EXPECT_FLOAT_EQ(d->friction, 0.7f);  // a mistyped value keeps the default
}

}  // namespace
