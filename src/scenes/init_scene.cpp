// "01_Init": the root object that makes the application context, and the init view that opens
// the intro. Stays loaded for the life of the app.
#include "root/game_root.hpp"
#include "app/init_view.hpp"
#include "engine/render/camera.hpp"
#include "scenes/scene_table.hpp"
#include "templates/palette.hpp"

namespace scenes {

void buildInitScene(engine::World& world, engine::Scene&) {
  world.createObject("GameRoot").addComponent<game::GameRoot>();

  engine::GameObject& init = world.createObject("InitView");
  engine::GameObject& camera = world.createObject("InitCamera", &init);
  auto& cam = camera.addComponent<engine::Camera>();
  cam.backgroundColor = palette::kCream;
  init.addComponent<game::InitView>().cameraObject = &camera;
}

}  // namespace scenes
