/*
 * Carries the settings screen's choices to the rest of the game and into the saved profile, and
 * shows the stored language when the screen registers.
 */
#include "screens/settings_mediator.hpp"

#include "app/event_types.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/core/log.hpp"

namespace game {

void SettingsMediator::inject(fw::Injector& in) {
  userState = in.find<UserState>();
  storage = in.find<StorageService>();
}

void SettingsMediator::onRegister() {
  if (userState) view->ShowLanguage(userState->language);
  listenTo(view->dispatcher(), SettingsView::LANGUAGE_CHANGED, &SettingsMediator::onLanguageChanged);
  listenTo(view->dispatcher(), SettingsView::RESET, &SettingsMediator::onReset);
}

// The profile is updated before Save, which writes the new code, and the screen leaves last.
// Without a profile the language is still announced and the screen still leaves, but nothing is
// stored.
void SettingsMediator::onLanguageChanged(const fw::Event& e) {
  const std::string code = e.data.text();
  engine::log::info("Language changed: " + code);
  dispatch(EventTypes::CHANGE_LANGUAGE, code);
  if (userState) {
    userState->language = code;
    if (storage) storage->Save(*userState);
  }
  view->OnBackClick();
}

void SettingsMediator::onReset() { dispatch(EventTypes::RESET_USER); }

}  // namespace game
