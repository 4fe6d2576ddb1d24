/*
 * Both view events end in the same exit to settings; a picked language is dispatched with its code
 * on the way.
 */
#include "screens/languages_mediator.hpp"

#include "app/event_types.hpp"
#include "app/scene_names.hpp"
#include "engine/scene/world.hpp"

namespace game {

void LanguagesMediator::onRegister() {
  listenTo(view->dispatcher(), LanguagesView::LANGUAGE_CHANGED, &LanguagesMediator::onLanguageChanged);
  listenTo(view->dispatcher(), LanguagesView::BACK, &LanguagesMediator::backToSettings);
}

void LanguagesMediator::onLanguageChanged(const fw::Event& e) {
  // Sent before the exit starts, because that exit unloads this screen's own scene.
  dispatch(EventTypes::CHANGE_LANGUAGE, e.data.text());
  backToSettings();
}

void LanguagesMediator::backToSettings() {
  exit_.Leave(*this, nullptr, {.load = SceneNames::Settings, .unload = SceneNames::Languages});
}

}  // namespace game
