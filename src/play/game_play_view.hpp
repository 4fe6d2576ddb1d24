// The play screen: shows and hides the in-run interface and the baby model, fades the cloud
// layer, and turns the back key into a pause request while a run may be paused.
#pragma once

#include <memory>

#include "engine/core/object.hpp"
#include "framework/injector.hpp"
#include "framework/view.hpp"

namespace engine {
class GameObject;
}

namespace game {

class GameEvent;
struct UserState;

class GamePlayView : public fw::View, public fw::Injectable {
 public:
  static constexpr float kCloudsInSeconds = 2;
  static constexpr float kCloudsOutSeconds = 1;

  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::GameObject> GamePlayUI;
  engine::Ref<engine::GameObject> babyModel;
  engine::Ref<engine::GameObject> pauseButten;
  engine::Ref<engine::GameObject> clouds;
  std::shared_ptr<GameEvent> showPause;  ///< raised to ask the pause screen to open
  bool backButtonPressed = false;
  bool canEnablePauseMenu = false;

  void ShowGameStarter();
  void HideGameStarter();
  void ToggleUI(bool isActive);
  void TogglePauseButton(bool isActive);
  void ShowClouds();
  void HideClouds();

  void inject(fw::Injector& injector) override;
  void start() override;
  void update() override;
  void onDestroy() override;

 protected:
  void onAwake() override;

 private:
  void FadeClouds(float alpha, float seconds);
  UserState* user_ = nullptr;
};

}  // namespace game
