// Keeps the power-bar hint only for players who have not had it ("isFirstSessionRhino") and ends
// it for good on "SPAWN_RHINO" or the first time the child starts a baby game.
#pragma once

#include "framework/mediator.hpp"
#include "tutorial/tutorial_power_bar_view.hpp"

namespace game {

struct UserState;
class StorageService;

class TutorialPowerBarMediator : public fw::Mediator<TutorialPowerBarView> {
 public:
  void inject(fw::Injector& in) override;
  void onRegister() override;

 private:
  void onHintDone();
  UserState* userState_ = nullptr;
  StorageService* storage_ = nullptr;
};

}  // namespace game
