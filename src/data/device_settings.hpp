// What a grown-up chose for this device: the sound switches, calm mode, play without dragging,
// the daily time limit, the play time of the last days and the stronger gate. They are keys of the stored preferences, which
// belong to the device rather than the child, so a profile reset keeps them. Every setter writes
// the preferences to disk at once: a parent's choice survives a crash or a pulled plug.
#pragma once

#include <array>
#include <chrono>
#include <vector>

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
  /// Seconds played per local calendar day, "2027-01-03=754;2027-01-02=1200" (none: nothing yet).
  static constexpr const char* kPlayTimeKey = "PlaySecondsByDay";

  /// Days of play time kept: today and the seven before it, so that a week's sum is always whole.
  static constexpr int kPlayDaysKept = 8;
  /// The days summed as "this week": the last seven, today included.
  static constexpr int kWeekDays = 7;

  using Date = std::chrono::year_month_day;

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

  /// Seconds played on `day`.
  int playedSeconds(Date day) const;
  /// Seconds played in the seven days that end with `today`, today included. Days after
  /// `today` (a clock set back) do not count.
  int playedSecondsThisWeek(Date today) const;
  /// Adds `seconds` to today's count and writes it to disk. Days older than the kept ones and
  /// days after `today` are dropped on the way.
  void addPlayedSeconds(Date today, int seconds);
  /// A limit is chosen and today's play has reached it.
  bool timeLimitReached(Date today) const;
  /// The same for the device's today (the world's platform; none: not reached).
  static bool TimeLimitReachedToday(engine::World& world);

 private:
  bool flag(const char* key, bool fallback) const;
  void setFlag(const char* key, bool on);
  struct DaySeconds {
    Date day;
    int seconds;
  };
  std::vector<DaySeconds> playDays() const;

  engine::Prefs& prefs_;
};

}  // namespace game
