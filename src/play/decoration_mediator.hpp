// Mediator of the sky decoration (the class keeps the name the wiring knows it by). A run's
// start schedules a flyer, a restart clears the sky and schedules one, the end of a run and
// going home clear it.
#pragma once

#include "framework/mediator.hpp"
#include "play/decoration_view.hpp"

namespace game {

class DecotarionMediator : public fw::Mediator<DecorationView> {
 public:
  void onRegister() override;

 private:
  void onStartGame();
  void onReloadScene();
  void onHide();
};

}  // namespace game
