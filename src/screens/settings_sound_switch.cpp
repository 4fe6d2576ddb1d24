#include "screens/settings_sound_switch.hpp"

#include "audio/sound_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/scene/world.hpp"

namespace game {

bool SettingsSoundSwitch::IsOn() { return SoundManager::SwitchOn(world(), group); }

void SettingsSoundSwitch::OnClick() {
  SoundManager::SetSwitch(world(), group, !IsOn());
  Refresh();
  // After the switch: effects switched on say so with their click, switched off they are silent.
  if (clickSound) clickSound->play();
}

void SettingsSoundSwitch::Refresh() {
  if (engine::UiImage* image = icon.get()) image->setSprite(IsOn() ? onIcon : offIcon);
}

}  // namespace game
