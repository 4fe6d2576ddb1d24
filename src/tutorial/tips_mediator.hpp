// Hands the tip cards the profile and its storage, hides the backdrop, and asks for a tip at
// every run start: the menu's start and a restart alike. Going home drops a tip that has not
// come up yet, so it never shows over the start menu.
#pragma once

#include "framework/mediator.hpp"
#include "tutorial/tips_view.hpp"

namespace game {

class TipsMediator : public fw::Mediator<TipsView> {
 public:
  void inject(fw::Injector& injector) override;
  void onRegister() override;

 private:
  void OnRunStart();
  void OnHome();
};

}  // namespace game
