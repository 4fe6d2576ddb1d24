// The global volume switch: the engine's listener volume, which every sound in the game passes
// through. Set from the profile's sound flag at start-up and by the sound button. Below it the
// device's switches for music, effects and voice lines set the volumes of the sound groups.
#pragma once

#include "engine/audio/sound_group.hpp"

namespace engine {
class Audio;
class World;
}  // namespace engine

namespace game {

class SoundManager {
 public:
  /// The shared instance, made on first call (it holds nothing; the volume lives in the engine).
  static SoundManager& Instance();

  /// Sets the listener volume: 0 silences everything, 1 is full (values outside are clamped).
  static void SetVolume(engine::Audio& audio, float vol);
  /// The same through the world's Audio service; a world without one logs and changes nothing.
  static void SetVolume(engine::World& world, float vol);

  /// The sound groups' volumes from the device's switches (DeviceSettings): a group whose switch
  /// is off is silent, music and voice lines otherwise play full and effects at calm mode's
  /// effects volume. Called at start-up and whenever a switch or calm mode changes.
  static void ApplySwitches(engine::Audio& audio, engine::World& world);
  /// The same through the world's Audio service; nothing in a world without one.
  static void ApplySwitches(engine::World& world);
  /// The stored switch of `group`'s sounds.
  static bool SwitchOn(engine::World& world, engine::SoundGroup group);
  /// Stores the switch of `group`'s sounds and applies it at once.
  static void SetSwitch(engine::World& world, engine::SoundGroup group, bool on);
};

}  // namespace game
