/*
 * Checks the open scenes on waking and loads the start-up scene when it is not among them.
 */
#include "app/check_framework.hpp"

#include "app/scene_names.hpp"
#include "engine/app/platform.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

namespace game {

void CheckFramework::awake() {
  engine::SceneManager& scenes = world().scenes();
  // A normal start has Init open already; loading it again would throw out the running scenes.
  for (int i = 0; i < scenes.sceneCount(); ++i)
    if (scenes.sceneAt(i).name() == SceneNames::Init) return;
  scenes.load(SceneNames::Init, engine::LoadMode::Single);
  const auto* platform = world().findService<engine::Platform>();
  engine::log::info((platform ? platform->systemLanguage() : std::string("Unknown")) + " lang CheckFramework");
}

}  // namespace game
