// Shows the lottery hint at the first lottery and ends it for good at the first touch
// (`isFirstSessionLottery` cleared and saved).
#pragma once

#include "framework/mediator.hpp"
#include "tutorial/tutorial_lottery_view.hpp"

namespace game {

class StorageService;
struct UserState;

class TutorialLotteryMediator : public fw::Mediator<TutorialLotteryView> {
 public:
  void inject(fw::Injector& in) override;
  void onRegister() override;

 private:
  void onShowLottery();
  void onDragged();
  UserState* userState_ = nullptr;
  StorageService* storage_ = nullptr;
};

}  // namespace game
