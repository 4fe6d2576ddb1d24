// Shows the more-apps page when the start menu's camera leaves for it ("MoreApps"), its
// controls when the camera arrives, and sends the game "Home" once the camera is back.
#pragma once

#include "framework/mediator.hpp"
#include "screens/more_apps_view.hpp"

namespace game {

class MoreAppsMediator : public fw::Mediator<MoreAppsView> {
 public:
  void onRegister() override;

 private:
  void onStartMotion(const fw::Event& e);
  void onArrived(const fw::Event& e);
  void onArrivedHome();
};

}  // namespace game
