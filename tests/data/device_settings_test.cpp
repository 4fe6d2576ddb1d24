/*
 * Exercises DeviceSettings against real files: switches, a daily time limit and play time counted
 * per calendar day. Each test has a Prefs store in its own temporary folder and fills it through
 * the setters or with raw values. Where it matters what was saved, a second Prefs opened on the
 * same folder does the reading. Dates are passed in by the tests, so no result depends on the
 * clock.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/device_settings.hpp"
#include "data/storage_service.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/prefs.hpp"

using namespace game;
namespace fs = std::filesystem;

namespace {
struct DeviceSettingsTest : ::testing::Test {
  // The process id and the test name keep the folders of parallel runs apart.
  fs::path dir = fs::temp_directory_path() / ("bt-device-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Members are built in the order they are declared, so dir must stay above folder and folder
  // above prefs.
  engine::DataFolder folder{dir.string()};
  engine::Prefs prefs{folder};
  ~DeviceSettingsTest() override { fs::remove_all(dir); }
};
}  // namespace

TEST_F(DeviceSettingsTest, DefaultsAreTheGameAsItPlaysWithoutThem) {
  const DeviceSettings settings(prefs);
  EXPECT_TRUE(settings.music());
  EXPECT_TRUE(settings.soundEffects());
  EXPECT_TRUE(settings.voiceLines());
  EXPECT_FALSE(settings.calmMode());
  EXPECT_FALSE(settings.playWithoutDragging());
  EXPECT_EQ(settings.timeLimitMinutes(), 0);
  EXPECT_FALSE(settings.strongGate());
}

TEST_F(DeviceSettingsTest, ChoicesReachTheDiskAtOnceAndOutliveAProfileReset) {
  DeviceSettings settings(prefs);
  // Sound effects are deliberately left unset, so the check after the restart also shows that
  // saving the others does not disturb a default.
  settings.setMusic(false);
  settings.setVoiceLines(false);
  settings.setCalmMode(true);
  settings.setPlayWithoutDragging(true);
  settings.setTimeLimitMinutes(20);
  settings.setStrongGate(true);
  const DeviceSettings::Date today{std::chrono::year{2027}, std::chrono::month{1}, std::chrono::day{3}};
  settings.addPlayedSeconds(today, 420);
  // Reset deletes the profile file, while these settings live in prefs. The played time has to
  // survive it too, or starting over would lift the daily limit.
  StorageService(folder).Reset();  // the settings' "Start over"

  engine::Prefs reread(folder);  // a restart
  const DeviceSettings after(reread);
  EXPECT_FALSE(after.music());
  EXPECT_TRUE(after.soundEffects());
  EXPECT_FALSE(after.voiceLines());
  EXPECT_TRUE(after.calmMode());
  EXPECT_TRUE(after.playWithoutDragging());
  EXPECT_EQ(after.timeLimitMinutes(), 20);
  EXPECT_TRUE(after.strongGate());
  EXPECT_EQ(after.playedSeconds(today), 420) << "a reset must not hand a child a new day's time";
}

TEST_F(DeviceSettingsTest, ValuesOutsideTheChoicesReadAsTheDefault) {
  struct Case {
    const char* key;
    int stored;
  };
  for (const Case& c : {Case{DeviceSettings::kTimeLimitKey, 15}, Case{DeviceSettings::kTimeLimitKey, -10},
                        Case{DeviceSettings::kMusicKey, 7}, Case{DeviceSettings::kCalmModeKey, -1}}) {
    // Goes round the setters, which check their input as well, so that the bad numbers really are
    // in the store when the getters read them.
    prefs.setInt(c.key, c.stored);
  }
  const DeviceSettings settings(prefs);
  EXPECT_EQ(settings.timeLimitMinutes(), 0);
  EXPECT_TRUE(settings.music());
  EXPECT_FALSE(settings.calmMode());

  // The setter applies the same rule as the getter: 25 is not one of the choices, so 0 is stored.
  // Reading with -1 as the fallback tells a stored 0 from a missing key.
  DeviceSettings(prefs).setTimeLimitMinutes(25);
  EXPECT_EQ(prefs.getInt(DeviceSettings::kTimeLimitKey, -1), 0);
}

namespace {
using Date = DeviceSettings::Date;
Date day(int y, unsigned m, unsigned d) {
  return Date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
}
}  // namespace

// Seconds are kept per calendar day: a midnight starts a new day, the week is the last seven days
// with today, and days older than that or after today (a clock set back) count for neither.
TEST_F(DeviceSettingsTest, PlayTimeIsKeptPerDayAndTheWeekIsTheLastSevenDays) {
  struct Played {
    Date on;
    int seconds;
  };
  struct Case {
    const char* what;
    std::vector<Played> played;
    Date today;
    int todaySeconds, weekSeconds;
  };
  // With this day as today the week reaches back to 28 December: the 80 seconds of that day count,
  // the 70 of the 27th do not.
  const Date sunday = day(2027, 1, 3);
  const Case cases[] = {
      {"nothing yet", {}, sunday, 0, 0},
      {"two sessions of one day", {{sunday, 300}, {sunday, 45}}, sunday, 345, 345},
      {"midnight: yesterday's stays yesterday's", {{day(2027, 1, 2), 600}, {sunday, 60}}, sunday, 60, 660},
      {"across a month and a year",
       {{day(2026, 12, 28), 100}, {day(2026, 12, 31), 200}, {day(2027, 1, 1), 300}},
       day(2027, 1, 2),
       0,
       600},
      {"six days ago counts, seven do not", {{day(2026, 12, 27), 70}, {day(2026, 12, 28), 80}}, sunday, 0, 80},
      {"a clock set back: later days count for neither", {{day(2027, 1, 5), 500}, {sunday, 20}}, sunday, 20, 20},
  };
  for (const Case& c : cases) {
    // The store lives through the whole loop, so the days of the case before must go first or they
    // would be added to this one.
    prefs.deleteKey(DeviceSettings::kPlayTimeKey);
    DeviceSettings settings(prefs);
    for (const Played& p : c.played) settings.addPlayedSeconds(p.on, p.seconds);
    engine::Prefs reread(folder);  // what reached the disk
    const DeviceSettings after(reread);
    EXPECT_EQ(after.playedSeconds(c.today), c.todaySeconds) << c.what;
    EXPECT_EQ(after.playedSecondsThisWeek(c.today), c.weekSeconds) << c.what;
  }
}

TEST_F(DeviceSettingsTest, OnlyTheLastEightDaysAreKept) {
  DeviceSettings settings(prefs);
  const Date first = day(2027, 1, 1);
  // Day i gets 10 + i seconds, from 10 on 1 January to 39 on 30 January. As no two days have the
  // same amount, a sum shows which days are in it.
  for (int i = 0; i < 30; ++i)
    settings.addPlayedSeconds(Date{std::chrono::sys_days(first) + std::chrono::days(i)}, 10 + i);
  const std::string stored = prefs.getString(DeviceSettings::kPlayTimeKey);
  // An entry is one date=seconds pair, so the number of equals signs is the number of days kept.
  EXPECT_EQ(std::count(stored.begin(), stored.end(), '='), DeviceSettings::kPlayDaysKept) << stored;
  EXPECT_EQ(stored.rfind("2027-01-30=39", 0), 0u) << "newest first: " << stored;
  // The week is 24 to 30 January, 252 seconds in all. The eighth day still stored, 23 January with
  // 32 seconds, must stay out of it.
  EXPECT_EQ(settings.playedSecondsThisWeek(day(2027, 1, 30)), 33 + 34 + 35 + 36 + 37 + 38 + 39);
}

TEST_F(DeviceSettingsTest, ADamagedPlayTimeEntryIsSkippedAndTheOthersCount) {
  // Bad in turn: no equals sign, a date that does not exist, a negative count and a count that is
  // no number. The good entry for 2 January comes after a bad one for the same day and still
  // counts, so the week is 120 + 60 = 180.
  prefs.setString(DeviceSettings::kPlayTimeKey,
                  "2027-01-03=120;garbage;2027-02-30=5;2027-01-02=-4;2027-01-01=x;"
                  "2027-01-02=60");
  const DeviceSettings settings(prefs);
  EXPECT_EQ(settings.playedSeconds(day(2027, 1, 3)), 120);
  EXPECT_EQ(settings.playedSecondsThisWeek(day(2027, 1, 3)), 180);
}

TEST_F(DeviceSettingsTest, TheLimitIsReachedWhenTodaysPlayComesToIt) {
  struct Case {
    int limitMinutes, playedToday;
    bool reached;
  };
  const Date today = day(2027, 1, 3);
  // The limit is in minutes and the play time in seconds: 10 minutes are reached at exactly 600,
  // not at 599. A limit of 0 means none, however long the play.
  for (const Case& c : {Case{0, 100000, false}, Case{10, 599, false}, Case{10, 600, true}, Case{30, 1799, false},
                        Case{30, 2400, true}}) {
    prefs.deleteKey(DeviceSettings::kPlayTimeKey);
    DeviceSettings settings(prefs);
    settings.setTimeLimitMinutes(c.limitMinutes);
    settings.addPlayedSeconds(day(2027, 1, 2), 5000);  // yesterday's never counts today
    settings.addPlayedSeconds(today, c.playedToday);
    EXPECT_EQ(settings.timeLimitReached(today), c.reached) << c.limitMinutes << " min, " << c.playedToday << " s";
    EXPECT_FALSE(settings.timeLimitReached(day(2027, 1, 4))) << "the next day plays";
  }
}
