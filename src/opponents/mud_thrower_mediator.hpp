// Sends the active mud thrower on a milestone's "Pull_Mud", turns its notifications into
// "FREEZE_ALL" and "Update_Mile_Stone_Position", and hides it when a run ends or restarts.
#pragma once

#include "framework/mediator.hpp"
#include "opponents/mud_thrower_view.hpp"

namespace game {

class MudThrowerMediator : public fw::Mediator<MudThrowerView> {
 public:
  void onRegister() override;

 private:
  bool characterActive() const;
  void onPullMud();
  void onHide();
  void onFreez();
  void onUpdatePosition();
};

}  // namespace game
