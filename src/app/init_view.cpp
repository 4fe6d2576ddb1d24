/*
 * Starts the intro scene, then drops cameraObject; without one the intro still loads.
 */
#include "app/init_view.hpp"

#include "app/scene_names.hpp"
#include "engine/scene/world.hpp"

namespace game {

void InitView::start() {
  world().scenes().load(SceneNames::Intro);
  if (cameraObject) world().destroy(*cameraObject);
}

}  // namespace game
