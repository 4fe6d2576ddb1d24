// "06_Settings", for now a page that leads back to the game.
#include "app/scene_names.hpp"
#include "scenes/scene_builders.hpp"

namespace scenes {

void buildSettingsScene(engine::World& world, engine::Scene&) {
  detail::buildPlaceholderPage(world, game::SceneNames::Settings, "ui.settings", "art/ui/buttons/button_settings");
}

}  // namespace scenes
