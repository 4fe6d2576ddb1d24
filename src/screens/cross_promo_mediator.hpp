// Shows the cross-promotion page when the camera leaves for it ("MoreFriends"), its close
// button on arrival, sends the game "Home" once the camera is back and hides the page on "Home".
#pragma once

#include "framework/mediator.hpp"
#include "screens/cross_promo_view.hpp"

namespace game {

class CrossPromoMediator : public fw::Mediator<CrossPromoView> {
 public:
  void onRegister() override;

 private:
  void onStartMotion(const fw::Event& e);
  void onArrived(const fw::Event& e);
  void onArrivedHome();
  void onHome() { view->Hide(); }
};

}  // namespace game
