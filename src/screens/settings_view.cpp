#include "screens/settings_view.hpp"

#include <algorithm>

#include "app/scene_names.hpp"
#include "engine/app/platform.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/render/dropdown.hpp"
#include "engine/scene/world.hpp"
#include "screens/mb_gate_view.hpp"

namespace game {

void SettingsView::ShowLanguage(const std::string& code) {
  const auto found = std::find(languages.begin(), languages.end(), code);
  const int index = found == languages.end() ? -1 : int(found - languages.begin());
  if (dropdown) dropdown->setValueWithoutNotify(index);
}

void SettingsView::OnLanguageClick() {
  if (!dropdown || size_t(dropdown->value()) >= languages.size()) return;
  dispatcher().dispatch(LANGUAGE_CHANGED, languages[size_t(dropdown->value())]);
}

void SettingsView::OnResetClick() {
  engine::log::info("OnResetClick");
  dispatcher().dispatch(RESET);
}

void SettingsView::OnBackClick() {
  // One way out: a second press (or the back key after a pick) changes nothing.
  if (leaving_) return;
  leaving_ = true;
  if (clickSound) clickSound->play();
  startRoutine(leaveAfterClick());
}

engine::Routine SettingsView::leaveAfterClick() {
  while (clickSound && clickSound->isPlaying()) co_await engine::NextFrame{};
  world().scenes().load(SceneNames::Game, engine::LoadMode::Additive);
  world().scenes().unload(SceneNames::Settings);
}

void SettingsView::OnClickPolicy() {
  engine::Ref<SettingsView> self(this);
  MarrowbyUtils::ShowGate(parentalGate.get(), [self](bool allowed) {
    if (!self || !allowed) return;
    if (auto* platform = self->world().findService<engine::Platform>()) platform->openUrl(self->_policyLink);
  });
}

void SettingsView::update() {
  // While the gate is up the back key is the gate's (it closes the gate, not the screen).
  const bool gateTakesIt = parentalGate && parentalGate->TakesBackKey();
  // An open language list is closed by the back key, and the screen stays until a new press.
  if (listKeyHeld_ && !BackKey::IsDown(world())) listKeyHeld_ = false;
  if (!gateTakesIt && !listKeyHeld_ && dropdown && dropdown->expanded() && BackKey::IsDown(world())) {
    listKeyHeld_ = true;
    dropdown->Hide();
  }
  if (backButtonPressed.Held(world(), !gateTakesIt && !listKeyHeld_ && !leaving_)) OnBackClick();
}

}  // namespace game
