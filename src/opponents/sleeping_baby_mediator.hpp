// Wakes the sleeping baby on "TRIGGER_VILLAIN"; puts it back to sleep on "BABY_GAME_STARTED"
// (the baby itself goes to fight) and on "BABY_GAME_Paused" (the villain has gone).
#pragma once

#include "framework/mediator.hpp"
#include "opponents/sleeping_baby_view.hpp"

namespace game {

class SleepingBabyMediator : public fw::Mediator<SleepingBabyView> {
 public:
  void onRegister() override;

 private:
  void onTriggerVillain();
  void onSleep();
};

}  // namespace game
