// The play screen: the view that shows the in-run interface and the baby model at a run's start,
// fades the cloud layer and turns the back key into the pause request `showPause`.
#include "app/game_event.hpp"
#include "play/game_play_view.hpp"
#include "scenes/game/game_scene.hpp"

namespace scenes {

void buildPlayScreen(GameScene& s) {
  if (!s.showPause) s.showPause = std::make_shared<game::GameEvent>("showPause");
  engine::GameObject& object = s.world.createObject("GamePlay", s.root);
  auto& view = object.addComponent<game::GamePlayView>();
  view.content = s.playArea;
  view.GamePlayUI = s.gamePlayUI;
  view.babyModel = s.babyModel;
  view.pauseButten = s.pauseButton;
  view.clouds = s.clouds;
  view.showPause = s.showPause;
}

}  // namespace scenes
