/*
 * Checks which sprite a foundation takes when it becomes active. Each test adds the generator to
 * an inactive object and wires it before switching it on, because activation is what makes the
 * draw. The sprite on the renderer is then checked along with the index the generator reports.
 */
#include "play/random_foundation_generator.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

namespace {

engine::Sprite sprite(const std::string& path) {
  return engine::Sprite(std::make_shared<engine::SpriteSource>(path, nullptr, engine::Vec2{1200, 200}));
}

struct FoundationCase {
  int sprites;
  std::set<int> possible;  // indices that may come up
};

TEST(RandomFoundationGenerator, DrawsFromAllButTheLastSprite) {
  for (const FoundationCase& c :
       {FoundationCase{1, {0}}, FoundationCase{2, {0}}, FoundationCase{3, {0, 1}}, FoundationCase{4, {0, 1, 2}}}) {
    engine::World world(engine::WorldConfig{BT_ASSETS_DIR, "", 3});
    engine::GameObject& o = world.createObject("Foundation");
    auto& renderer = o.addComponent<engine::SpriteRenderer>();
    o.setActive(false);
    auto& gen = o.addComponent<game::RandomFoundationGenerator>();
    for (int i = 0; i < c.sprites; ++i) gen.foundationList.push_back(sprite("foundation_" + std::to_string(i)));
    gen.foundationSprite = &renderer;
    std::set<int> seen;
    // Sixty activations give each allowed index ample chance to turn up; with four sprites 0, 1
    // and 2 must all be seen and 3 not once. A single sprite is the exception: the last is also
    // the first and is still used.
    for (int i = 0; i < 60; ++i) {
      o.setActive(true);  // a new look each time it becomes active
      seen.insert(gen.chosenIndex());
      EXPECT_EQ(renderer.sprite.source(), gen.foundationList[size_t(gen.chosenIndex())].source());
      o.setActive(false);
    }
    EXPECT_EQ(seen, c.possible) << c.sprites << " sprites";
  }
}

TEST(RandomFoundationGenerator, NoSpritesKeepsTheLook) {
  engine::World world;
  engine::LogCapture log;
  engine::GameObject& o = world.createObject("Foundation");
  auto& renderer = o.addComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite("own");
  o.setActive(false);
  auto& gen = o.addComponent<game::RandomFoundationGenerator>();
  gen.foundationSprite = &renderer;
  o.setActive(true);
  // Here -1 means that nothing was drawn: the renderer keeps its own sprite and one warning is
  // logged.
  EXPECT_EQ(gen.chosenIndex(), -1);
  EXPECT_EQ(renderer.sprite.source()->path(), "own");
  EXPECT_EQ(log.countLevel(engine::LogLevel::Warning), 1);
}

}  // namespace
