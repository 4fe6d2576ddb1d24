/*
 * Reads and writes the device's choices through the world's stored preferences and keeps no copy
 * of them. Switches are stored as 0 or 1 and the time limit as minutes, and both are checked again
 * on reading. Play time is one text of day entries: playDays parses it, the sums work on that
 * list, and addPlayedSeconds rebuilds and stores the whole text. The limit check compares today's
 * seconds with the chosen minutes.
 */
#include "data/device_settings.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/platform.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/prefs.hpp"

namespace game {

DeviceSettings DeviceSettings::Of(engine::World& world) { return DeviceSettings(world.prefs()); }

// A stored number other than 0 or 1 gives the fallback: 7 reads as on for music and as off for
// calm mode.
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
// 0 is itself one of the choices, so "no limit" passes this test too.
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

namespace {

using Days = std::chrono::sys_days;

// Zero padding gives the fixed positions readDay relies on: 3 January 2027 becomes 2027-01-03.
std::string dayText(DeviceSettings::Date day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(day.year()), unsigned(day.month()), unsigned(day.day()));
  return text;
}

// The whole text must be one number: "75x" and empty text fail. A minus sign is accepted, so
// callers check the range themselves.
bool readNumber(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, out);
  return error == std::errc{} && at == end;
}

// "2027-01-03": a real date or nothing.
std::optional<DeviceSettings::Date> readDay(std::string_view text) {
  int year = 0, month = 0, day = 0;
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  if (!readNumber(text.substr(0, 4), year) || !readNumber(text.substr(5, 2), month) ||
      !readNumber(text.substr(8, 2), day) || month < 1 || day < 1)
    return std::nullopt;
  const DeviceSettings::Date date{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                                  std::chrono::day{unsigned(day)}};
  // Refuses days the calendar lacks, such as 2027-02-30.
  if (!date.ok()) return std::nullopt;
  return date;
}

// How many days `day` lies before `today` (negative: after it).
int daysBefore(DeviceSettings::Date today, DeviceSettings::Date day) { return int((Days(today) - Days(day)).count()); }

}  // namespace

std::vector<DeviceSettings::DaySeconds> DeviceSettings::playDays() const {
  std::vector<DaySeconds> days;
  // The views below point into this string, so it must live as long as the loop.
  const std::string text = prefs_.getString(kPlayTimeKey, "");
  std::string_view rest = text;
  while (!rest.empty()) {
    // Without a further ';' the entry runs to the end of the text, and removing it empties `rest`,
    // which ends the loop. In "2027-01-03=754;2027-01-02=1200" the first entry has 14 characters
    // and 15 are removed.
    const size_t end = std::min(rest.find(';'), rest.size());
    const std::string_view entry = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    // A damaged entry is skipped: the others still count.
    const size_t equals = entry.find('=');
    if (equals == std::string_view::npos) continue;
    const auto day = readDay(entry.substr(0, equals));
    int seconds = 0;
    if (!day || !readNumber(entry.substr(equals + 1), seconds) || seconds < 0) continue;
    // If a day occurs twice, its first entry wins, so the list holds each day once.
    const auto same = std::find_if(days.begin(), days.end(), [&](const DaySeconds& d) { return d.day == *day; });
    if (same == days.end()) days.push_back({*day, seconds});
  }
  return days;
}

int DeviceSettings::playedSeconds(Date day) const {
  for (const DaySeconds& d : playDays())
    if (d.day == day) return d.seconds;
  return 0;
}

int DeviceSettings::playedSecondsThisWeek(Date today) const {
  long total = 0;
  for (const DaySeconds& d : playDays()) {
    const int before = daysBefore(today, d.day);
    // Six days ago still counts; seven days ago is the same weekday as today and does not.
    if (before >= 0 && before < kWeekDays) total += d.seconds;
  }
  return int(std::min<long>(total, std::numeric_limits<int>::max()));
}

void DeviceSettings::addPlayedSeconds(Date today, int seconds) {
  if (seconds <= 0) return;
  std::vector<DaySeconds> kept;
  bool counted = false;
  for (DaySeconds d : playDays()) {
    const int before = daysBefore(today, d.day);
    // With 2027-01-10 as today, 2027-01-03 lies 7 days back and stays, while 2027-01-02 lies 8
    // back and goes.
    if (before < 0 || before >= kPlayDaysKept) continue;
    if (before == 0) {
      d.seconds = int(std::min<long>(long(d.seconds) + seconds, std::numeric_limits<int>::max()));
      counted = true;
    }
    kept.push_back(d);
  }
  // The first play of a day has no entry to add to, so it starts one.
  if (!counted) kept.push_back({today, seconds});
  std::sort(kept.begin(), kept.end(),
            [](const DaySeconds& a, const DaySeconds& b) { return Days(a.day) > Days(b.day); });
  std::string text;
  for (const DaySeconds& d : kept) {
    if (!text.empty()) text += ';';
    text += dayText(d.day) + "=" + std::to_string(d.seconds);
  }
  prefs_.setString(kPlayTimeKey, text);
  prefs_.flush();
}

bool DeviceSettings::TimeLimitReachedToday(engine::World& world) {
  const auto* platform = world.findService<engine::Platform>();
  return platform && Of(world).timeLimitReached(platform->today());
}

bool DeviceSettings::timeLimitReached(Date today) const {
  const int minutes = timeLimitMinutes();
  // Without the first test a limit of 0 would count as reached at once. A limit of 10 is reached
  // at 600 seconds, not at 599.
  return minutes > 0 && playedSeconds(today) >= minutes * 60;
}

}  // namespace game
