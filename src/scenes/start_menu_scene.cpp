// "04_StartMenu": the back key's way home. It brings up the start menu of "05_Game" in its place.
#include "app/check_framework.hpp"
#include "scenes/scene_table.hpp"
#include "screens/show_game_start_menu.hpp"

namespace scenes {

void buildStartMenuScene(engine::World& w, engine::Scene&) {
  w.createObject("CheckFramework").addComponent<game::CheckFramework>();
  w.createObject("StartMenu").addComponent<game::ShowGameStartMenu>();
}

}  // namespace scenes
