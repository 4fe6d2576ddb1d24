// Dispatches the picked language and returns to the settings screen (no click, no wait).
#pragma once

#include "app/screen_exit.hpp"
#include "framework/mediator.hpp"
#include "screens/languages_view.hpp"

namespace game {

class LanguagesMediator : public fw::Mediator<LanguagesView> {
 public:
  void onRegister() override;

 private:
  void onLanguageChanged(const fw::Event& e);
  void backToSettings();
  ScreenExit exit_;
};

}  // namespace game
