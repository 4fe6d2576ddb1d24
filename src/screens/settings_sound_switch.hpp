// One of the settings screen's switches for a kind of sound (music, effects, voice lines): a round
// button whose picture shows whether that kind is on, under the child's own sound button, which
// stays the master switch. A press flips the device's stored switch, and the change is heard at
// once.
#pragma once

#include <string>

#include "engine/audio/sound_group.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class AudioSource;
class UiImage;
}  // namespace engine

namespace game {

class SettingsSoundSwitch : public engine::Component {
 public:
  engine::SoundGroup group = engine::SoundGroup::Music;
  engine::Ref<engine::UiImage> icon;
  std::string onIcon, offIcon;  ///< sprite paths of the two states
  engine::Ref<engine::AudioSource> clickSound;

  bool IsOn();
  void OnClick();
  /// The picture follows the stored switch.
  void Refresh();

  void onEnable() override { Refresh(); }
};

}  // namespace game
