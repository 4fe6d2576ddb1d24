// "05_Game": the shared objects every piece hangs its content on, then the pieces in order.
//
// World layout (world units, y up): the camera rig stands at one of three stations on a line,
// more apps (-36, 0), home (-18, 0) and play (0, 0); the camera sits 13 units above the rig, so
// at rest it sees the ground (y 0) at the bottom of its 26-unit-high view.
#include "engine/render/camera.hpp"
#include "engine/render/canvas.hpp"
#include "play/play_time_counter.hpp"
#include "scenes/game/game_scene.hpp"
#include "scenes/scene_table.hpp"
#include "templates/ui_elements.hpp"

namespace scenes {

namespace {
constexpr float kCameraHeight = 13;  // world units above the rig; also the view half-height
constexpr float kCameraZ = -10;      // in front of everything drawn (the camera looks along +z)
}  // namespace

void buildGameScene(engine::World& world, engine::Scene& scene) {
  engine::World::BuildScope scope(world, &scene);
  GameScene s{.world = world, .scene = scene, .showPause = {}};

  s.root = &world.createObject("GameRoot");
  s.cameraRig = &world.createObject("CameraRig", s.root);
  s.cameraObject = &world.createObject("MainCamera", s.cameraRig);
  s.cameraObject->setTag(engine::Camera::kMainTag);
  s.cameraObject->transform().setLocalPosition({0, kCameraHeight, kCameraZ});
  s.camera = &s.cameraObject->addComponent<engine::Camera>();
  s.camera->orthographicSize = kCameraHeight;
  s.camera->backgroundColor = *engine::Color::fromHex("#7fc3ef");  // the sky's middle blue
  s.playArea = &world.createObject("PlayArea", s.root);
  // Today's play time, for the parents' corner and its daily limit.
  world.createObject("PlayTime", s.root).addComponent<game::PlayTimeCounter>();

  s.canvas = &ui::canvas(world, "GameCanvas");
  s.gamePlayUI = &ui::fill(world, "GamePlayUI", *s.canvas);
  s.gamePlayUI->setActive(false);
  s.menuUI = &ui::fill(world, "MenuUI", *s.canvas);

  buildGameCamera(s);
  buildTower(s);
  buildHud(s);
  buildScenery(s);
  buildOpponents(s);
  buildStartMenu(s);
  buildPauseButton(s);
  buildPlayScreen(s);
  buildGameOver(s);
  buildLottery(s);
  buildTutorial(s);
  buildTips(s);
  buildPauseScreen(s);
  buildIntroCards(s);
  buildMusic(s);
}

}  // namespace scenes
