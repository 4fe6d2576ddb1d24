/*
 * Loads the game scene unless it is already loaded, and only then unloads the start-menu scene.
 */
#include "screens/show_game_start_menu.hpp"

#include "app/scene_names.hpp"
#include "engine/scene/world.hpp"

namespace game {

void ShowGameStartMenu::start() {
  auto& scenes = world().scenes();
  if (!scenes.isLoaded(SceneNames::Game)) scenes.load(SceneNames::Game);
  scenes.unload(SceneNames::StartMenu);
}

}  // namespace game
