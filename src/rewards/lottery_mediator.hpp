// Sets the lottery up when it registers, shows it on "SHOW_LOTTERY" and turns its buttons into
// "RELOAD_SCENE" (play again) and "Home".
#pragma once

#include "framework/mediator.hpp"
#include "rewards/lottery_view.hpp"

namespace game {

class LotteryMediator : public fw::Mediator<LotteryView> {
 public:
  void inject(fw::Injector& in) override;
  void onRegister() override;
};

}  // namespace game
