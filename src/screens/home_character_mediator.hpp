// "Home" brings a new home character; "Start_Game" and the arrival at the more-apps station
// send the shown one off.
#pragma once

#include "framework/mediator.hpp"
#include "screens/home_character_view.hpp"

namespace game {

class HomeCharacterMediator : public fw::Mediator<HomeCharacterView> {
 public:
  void onRegister() override;

 private:
  void onHome() { view->GenerateRandomCharacter(); }
  void onHide() { view->HideSelectedCharacter(); }
};

}  // namespace game
