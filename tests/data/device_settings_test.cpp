#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "data/device_settings.hpp"
#include "data/storage_service.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/prefs.hpp"

using namespace game;
namespace fs = std::filesystem;

namespace {
struct DeviceSettingsTest : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("bt-device-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
  settings.setMusic(false);
  settings.setVoiceLines(false);
  settings.setCalmMode(true);
  settings.setPlayWithoutDragging(true);
  settings.setTimeLimitMinutes(20);
  settings.setStrongGate(true);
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
}

TEST_F(DeviceSettingsTest, ValuesOutsideTheChoicesReadAsTheDefault) {
  struct Case {
    const char* key;
    int stored;
  };
  for (const Case& c : {Case{DeviceSettings::kTimeLimitKey, 15}, Case{DeviceSettings::kTimeLimitKey, -10},
                        Case{DeviceSettings::kMusicKey, 7}, Case{DeviceSettings::kCalmModeKey, -1}}) {
    prefs.setInt(c.key, c.stored);
  }
  const DeviceSettings settings(prefs);
  EXPECT_EQ(settings.timeLimitMinutes(), 0);
  EXPECT_TRUE(settings.music());
  EXPECT_FALSE(settings.calmMode());

  DeviceSettings(prefs).setTimeLimitMinutes(25);
  EXPECT_EQ(prefs.getInt(DeviceSettings::kTimeLimitKey, -1), 0);
}
