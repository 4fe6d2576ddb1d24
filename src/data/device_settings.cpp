#include "data/device_settings.hpp"

#include <algorithm>

#include "engine/scene/world.hpp"
#include "engine/storage/prefs.hpp"

namespace game {

DeviceSettings DeviceSettings::Of(engine::World& world) { return DeviceSettings(world.prefs()); }

bool DeviceSettings::flag(const char* key, bool fallback) const {
  const int value = prefs_.getInt(key, fallback ? 1 : 0);
  if (value != 0 && value != 1) return fallback;
  return value == 1;
}

void DeviceSettings::setFlag(const char* key, bool on) {
  prefs_.setInt(key, on ? 1 : 0);
  prefs_.flush();
}

bool DeviceSettings::music() const { return flag(kMusicKey, true); }
void DeviceSettings::setMusic(bool on) { setFlag(kMusicKey, on); }
bool DeviceSettings::soundEffects() const { return flag(kSoundEffectsKey, true); }
void DeviceSettings::setSoundEffects(bool on) { setFlag(kSoundEffectsKey, on); }
bool DeviceSettings::voiceLines() const { return flag(kVoiceLinesKey, true); }
void DeviceSettings::setVoiceLines(bool on) { setFlag(kVoiceLinesKey, on); }
bool DeviceSettings::calmMode() const { return flag(kCalmModeKey, false); }
void DeviceSettings::setCalmMode(bool on) { setFlag(kCalmModeKey, on); }
bool DeviceSettings::playWithoutDragging() const { return flag(kPlayWithoutDraggingKey, false); }
void DeviceSettings::setPlayWithoutDragging(bool on) { setFlag(kPlayWithoutDraggingKey, on); }
bool DeviceSettings::strongGate() const { return flag(kStrongGateKey, false); }
void DeviceSettings::setStrongGate(bool on) { setFlag(kStrongGateKey, on); }

namespace {
bool isTimeLimitChoice(int minutes) {
  const auto& choices = DeviceSettings::kTimeLimitChoices;
  return std::find(choices.begin(), choices.end(), minutes) != choices.end();
}
}  // namespace

int DeviceSettings::timeLimitMinutes() const {
  const int minutes = prefs_.getInt(kTimeLimitKey, 0);
  return isTimeLimitChoice(minutes) ? minutes : 0;
}

void DeviceSettings::setTimeLimitMinutes(int minutes) {
  prefs_.setInt(kTimeLimitKey, isTimeLimitChoice(minutes) ? minutes : 0);
  prefs_.flush();
}

}  // namespace game
