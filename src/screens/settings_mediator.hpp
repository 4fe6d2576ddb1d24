// Connects the settings screen to the game: a picked language is dispatched as
// "CHANGE_LANGUAGE", stored in the profile and saved, and the screen leaves; reset dispatches
// "RESET_USER" (the profile is deleted and the app quits).
#pragma once

#include "framework/mediator.hpp"
#include "screens/settings_view.hpp"

namespace game {

struct UserState;
class StorageService;

class SettingsMediator : public fw::Mediator<SettingsView> {
 public:
  UserState* userState = nullptr;
  StorageService* storage = nullptr;

  void inject(fw::Injector& in) override;
  void onRegister() override;

 private:
  void onLanguageChanged(const fw::Event& e);
  void onReset();
};

}  // namespace game
