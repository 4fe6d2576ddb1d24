// What a grown-up chose for this device: the sound switches, calm mode, play without dragging,
// the daily time limit and the stronger gate. They are keys of the stored preferences, which
// belong to the device rather than the child, so a profile reset keeps them. Every setter writes
// the preferences to disk at once: a parent's choice survives a crash or a pulled plug.
#pragma once

#include <array>

namespace engine {
class Prefs;
class World;
}  // namespace engine

namespace game {

class DeviceSettings {
 public:
  /// The stored keys; a missing or damaged value reads as the default beside it.
  static constexpr const char* kMusicKey = "MusicOn";                            // on
  static constexpr const char* kSoundEffectsKey = "SoundEffectsOn";              // on
  static constexpr const char* kVoiceLinesKey = "VoiceLinesOn";                  // on
  static constexpr const char* kCalmModeKey = "CalmMode";                        // off
  static constexpr const char* kPlayWithoutDraggingKey = "PlayWithoutDragging";  // off
  static constexpr const char* kTimeLimitKey = "TimeLimitMinutes";               // off (0)
  static constexpr const char* kStrongGateKey = "StrongGate";                    // off

  /// The limits a parent can choose, in minutes; 0 is no limit.
  static constexpr std::array<int, 4> kTimeLimitChoices = {0, 10, 20, 30};

  explicit DeviceSettings(engine::Prefs& prefs) : prefs_(prefs) {}
  static DeviceSettings Of(engine::World& world);

  bool music() const;
  void setMusic(bool on);
  bool soundEffects() const;
  void setSoundEffects(bool on);
  bool voiceLines() const;
  void setVoiceLines(bool on);

  bool calmMode() const;
  void setCalmMode(bool on);
  bool playWithoutDragging() const;
  void setPlayWithoutDragging(bool on);

  /// One of kTimeLimitChoices; a stored value that is not one of them reads as 0.
  int timeLimitMinutes() const;
  /// A value that is not one of kTimeLimitChoices is stored as 0.
  void setTimeLimitMinutes(int minutes);

  bool strongGate() const;
  void setStrongGate(bool on);

 private:
  bool flag(const char* key, bool fallback) const;
  void setFlag(const char* key, bool on);

  engine::Prefs& prefs_;
};

}  // namespace game
