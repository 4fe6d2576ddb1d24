// Gives the sound button the profile and its storage, and refreshes it once registered.
#pragma once

#include "framework/mediator.hpp"
#include "screens/sound_button_view.hpp"

namespace game {

class SoundButtonMediator : public fw::Mediator<SoundButtonView> {
 public:
  void inject(fw::Injector& in) override;
  void onRegister() override { view->Init(); }
};

}  // namespace game
