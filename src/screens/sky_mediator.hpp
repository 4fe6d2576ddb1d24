// Hides the sky when the game-over zoom has finished; shows it again on "RELOAD_SCENE" and
// "Home".
#pragma once

#include "framework/mediator.hpp"
#include "screens/sky_view.hpp"

namespace game {

class SkyMediator : public fw::Mediator<SkyView> {
 public:
  void onRegister() override;

 private:
  void show();
  void hide();
};

}  // namespace game
