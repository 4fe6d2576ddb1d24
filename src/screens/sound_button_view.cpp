/*
 * Flips the profile's sound switch on a click and brings caption, icon, global volume and saved
 * profile into line with it. Clicks and registration go through Init; showing the button again
 * only redraws it.
 */
#include "screens/sound_button_view.hpp"

#include "audio/sound_manager.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/label.hpp"
#include "locale/language.hpp"

namespace game {

void SoundButtonView::OnSoundClick() {
  if (clickSound) clickSound->play();
  if (userState) userState->soundIsOn = !userState->soundIsOn;
  Init();
}

void SoundButtonView::ShowState() {
  // With no profile the sound counts as on, here and in Init, so the two must agree.
  const bool on = !userState || userState->soundIsOn;
  if (text) text->text = Language::Of(world()).GetText(on ? "ui.sound.on" : "ui.sound.off");
  if (icon) icon->setSprite(on ? onIcon : offIcon);
}

void SoundButtonView::onEnable() {
  if (userState) ShowState();  // before its mediator came, Init will
}

void SoundButtonView::Init() {
  ShowState();
  const bool on = !userState || userState->soundIsOn;
  SoundManager::SetVolume(world(), on ? 1.0f : 0.0f);
  if (userState && storage) storage->Save(*userState);
}

}  // namespace game
