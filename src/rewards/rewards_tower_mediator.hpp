// Gives the rewards tower the profile and sets it up when it registers.
#pragma once

#include "framework/mediator.hpp"
#include "rewards/rewards_tower_view.hpp"

namespace game {

class RewardsTowerMediator : public fw::Mediator<RewardsTowerView> {
 public:
  void inject(fw::Injector& in) override;
  void onRegister() override { view->Init(); }
};

}  // namespace game
