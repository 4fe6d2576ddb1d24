// The table of scenes: every scene the game names has its row; and a screen that is nothing but
// a row and a builder, opened from the start menu as its screens are and left by the back key.
#include "scenes/scene_table.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "app/back_button.hpp"
#include "app/scene_names.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input_event.hpp"
#include "engine/scene/game_object.hpp"
#include "screens/start_view.hpp"
#include "support/game_harness.hpp"
#include "support/menu_steps.hpp"
#include "templates/sound_sources.hpp"
#include "templates/ui_elements.hpp"

namespace {

namespace names = game::SceneNames;

// A scene the game loads by name without a row would never come; two rows of one name would
// leave one of them unreachable.
TEST(SceneTable, EverySceneTheGameNamesHasOneRowAndIsRegistered) {
  const char* const named[] = {names::Init,    names::Intro,         names::PartnerIntro, names::StartMenu,
                               names::Game,    names::Settings,      names::Languages,    names::Rewards,
                               names::Credits, names::ParentsCorner, names::Goodbye,      names::Album};
  test::GameHarness h({.boot = false});
  for (const char* name : named) {
    int rows = 0;
    for (const scenes::SceneRow& row : scenes::kSceneTable) rows += std::string(row.name) == name && row.build;
    EXPECT_EQ(rows, 1) << name;
    EXPECT_TRUE(h.world().scenes().isRegistered(name)) << name;
  }
}

constexpr const char* kNewScreen = "10_Test";

// The new screen's builder: a page with the stand-alone back button on it.
void buildNewScreen(engine::World& w, engine::Scene&) {
  engine::GameObject& canvas = scenes::ui::canvas(w, "NewScreenCanvas", 10);
  engine::GameObject& back = scenes::ui::rect(w, "NewScreenBack", canvas, {0, 0}, {100, 100}, {140, 140});
  auto& button = back.addComponent<game::BackButton>();
  button.currentScene = kNewScreen;
  button.clickSound = &scenes::sound(back, "sounds/click");
}

TEST(SceneTable, ANewScreenIsARowAndABuilderReachedFromTheMenuAndLeftByTheBackKey) {
  test::GameHarness h({.extraScenes = {{kNewScreen, buildNewScreen}}});
  test::skipToMenu(h);
  const auto menus = h.world().findAll<game::StartView>();
  ASSERT_EQ(menus.size(), 1u);
  menus.front()->OpenScene(kNewScreen);
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(kNewScreen) && !h.loaded(names::Game); }, 2));
  ASSERT_TRUE(h.world().find("NewScreenBack"));

  // One long press: the screen goes once, through the start-menu scene back to the game's menu.
  h.app().feed(engine::KeyDown{engine::Key::Escape});
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Game) && !h.loaded(kNewScreen); }, 2));
  h.seconds(1);
  h.app().feed(engine::KeyUp{engine::Key::Escape});
  h.frames(2);
  EXPECT_FALSE(h.loaded(names::StartMenu)) << "it hands over to the game scene's menu";
  EXPECT_EQ(h.world().scenes().sceneCount(), 2) << "01_Init and 05_Game";
  h.seconds(1);
  EXPECT_TRUE(h.app().locate("PlayButton")) << "the start menu is up to play";
}

}  // namespace
