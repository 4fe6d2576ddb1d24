/*
 * Builds each landscape template under a parent of its own and checks that it hangs there with its
 * three layers, found by names such as Trash_far.
 */
#include "templates/landscape.hpp"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"

namespace {

TEST(LandscapeTemplates, BothLandscapesHaveFarMidAndNearStrips) {
  engine::World world;
  scenes::registerLandscapeTemplates(world);
  for (const char* name : {"Trash", "Meadow"}) {
    engine::GameObject& parent = world.createObject("Landscape");
    engine::GameObject* made = world.templates().create(std::string("landscape/") + name, &parent);
    ASSERT_NE(made, nullptr) << name;
    EXPECT_EQ(made->parent(), &parent);
    for (const char* layer : {"_far", "_mid", "_near"})
      EXPECT_NE(made->findChild(std::string(name) + layer), nullptr) << name << layer;
    // A lower bound, so a landscape may hold extra pictures.
    EXPECT_GE(made->getComponentsInChildren<engine::SpriteRenderer>().size(), 3u);
  }
}

}  // namespace
