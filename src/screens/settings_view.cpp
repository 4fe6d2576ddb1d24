#include "screens/settings_view.hpp"

#include <algorithm>

#include "app/scene_names.hpp"
#include "engine/app/platform.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/render/dropdown.hpp"
#include "engine/scene/world.hpp"
#include "screens/mb_gate_view.hpp"
#include "screens/reset_confirmation.hpp"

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
  // Never at one tap: a child's collection is lost for good. Without its confirmation the
  // screen does not reset at all.
  if (!resetConfirmation) return;
  engine::Ref<SettingsView> self(this);
  resetConfirmation->onConfirmed = [self] {
    if (self) self->dispatcher().dispatch(RESET);
  };
  resetConfirmation->Show();
}

void SettingsView::OnBackClick() {
  // One way out: a second press (or the back key after a pick) changes nothing.
  exit_.Leave(*this, clickSound.get(), {.load = SceneNames::Game, .unload = SceneNames::Settings});
}

void SettingsView::OnParentsCornerClick() {
  exit_.Leave(*this, clickSound.get(), {.load = SceneNames::ParentsCorner, .unload = SceneNames::Settings});
}

void SettingsView::OnClickPolicy() {
  engine::Ref<SettingsView> self(this);
  MarrowbyUtils::ShowGate(parentalGate.get(), [self](bool allowed) {
    if (!self || !allowed) return;
    if (auto* platform = self->world().findService<engine::Platform>()) platform->openUrl(self->_policyLink);
  });
}

void SettingsView::update() {
  // While the gate or the reset's confirmation is up the back key is theirs (it closes them,
  // not the screen).
  const bool coverTakesIt = (parentalGate && parentalGate->TakesBackKey()) ||
                            (resetConfirmation && resetConfirmation->TakesBackKey());
  // An open language list is closed by the back key, and the screen stays until a new press.
  if (listKeyHeld_ && !BackKey::IsDown(world())) listKeyHeld_ = false;
  if (!coverTakesIt && !listKeyHeld_ && dropdown && dropdown->expanded() && BackKey::IsDown(world())) {
    listKeyHeld_ = true;
    dropdown->Hide();
  }
  if (backButtonPressed.Held(world(), !coverTakesIt && !listKeyHeld_ && !exit_.leaving())) OnBackClick();
}

}  // namespace game
