// The sound button: switches all sound on or off and remembers the choice in the profile. Its
// caption reads "ui.sound.on" / "ui.sound.off"; its picture swaps between the two icons. Several
// screens carry one (the start menu, the settings, the pause screen): each shows the profile's
// switch again whenever it is shown.
#pragma once

#include <string>

#include "engine/core/object.hpp"
#include "framework/view.hpp"

namespace engine {
class AudioSource;
class Label;
class UiImage;
}  // namespace engine

namespace game {

struct UserState;
class StorageService;

class SoundButtonView : public fw::View {
 public:
  // Given by the mediator.
  UserState* userState = nullptr;
  StorageService* storage = nullptr;

  // Scene values.
  engine::Ref<engine::Label> text;
  engine::Ref<engine::AudioSource> clickSound;
  engine::Ref<engine::UiImage> icon;  ///< optional: shows onIcon or offIcon
  std::string onIcon = "art/ui/buttons/button_sound_on";
  std::string offIcon = "art/ui/buttons/button_sound_off";

  void OnSoundClick();
  /// Caption, icon and global volume follow the profile; the profile is saved.
  void Init();
  /// Caption and icon follow the profile (another screen's button may have changed it).
  void ShowState();

  void onEnable() override;
};

}  // namespace game
