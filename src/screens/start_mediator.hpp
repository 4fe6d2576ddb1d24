// Connects the start menu to the game: its notifications become "Start_Game",
// "Camera_Start_Motion_To_Target" and "Camera_Arrived_To_Target"; "RELOAD_SCENE" and "Home"
// put the camera back at the play or the home station.
#pragma once

#include "framework/mediator.hpp"
#include "screens/start_view.hpp"

namespace game {

class StartMediator : public fw::Mediator<StartView> {
 public:
  void inject(fw::Injector& in) override;
  void onRegister() override;

 private:
  void onGameStarted();
  void onCameraStartMotion(const fw::Event& e);
  void onMoveToDestination(const fw::Event& e);
  void onReload();
  void onHome();
};

}  // namespace game
