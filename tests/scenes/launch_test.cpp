// The launch as a player sees it: the init scene, the logo intro, the profile loaded or made,
// the tables and translations loaded, and the game scene shown when the logos end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/event_types.hpp"
#include "app/scene_names.hpp"
#include "data/config_service.hpp"
#include "data/singleton.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/storage/resources.hpp"
#include "engine/app/platform.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "locale/language.hpp"
#include "support/game_harness.hpp"

namespace {

namespace names = game::SceneNames;
namespace events = game::EventTypes;

void writeProfile(const std::string& dir, const std::string& text) { std::ofstream(dir + "/user.json") << text; }

std::string freshDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "bt-launch-XXXXXX").string();
  return mkdtemp(pattern.data());
}

TEST(Launch, ComesUpFromInitThroughTheIntroToTheGameScene) {
  engine::LogCapture capture;
  test::GameHarness h;
  h.frames(2);
  EXPECT_EQ(capture.count("startcommand"), 1);
  EXPECT_TRUE(h.loaded(names::Init));
  EXPECT_TRUE(h.loaded(names::Intro));
  EXPECT_EQ(h.count(events::INIT_USER), 1);
  EXPECT_EQ(h.names(), (std::vector<std::string>{events::INIT_USER, events::INIT_CONFIG, events::INIT_LANGUAGES}));
  EXPECT_NE(h.profileText().find("\"language\":\"en\""), std::string::npos);

  // 0.5 + 1 + 0.5 s of the first logo, 11 s of the second, then the hand-over.
  EXPECT_TRUE(h.runUntil([&] { return !h.loaded(names::Intro); }, 14));
  EXPECT_GT(h.app().time(), 12.9);
  EXPECT_TRUE(h.loaded(names::Game));
  EXPECT_EQ(h.count(events::INIT_USER), 1);
}

TEST(Launch, SkipShowsTheGameSceneAtOnce) {
  test::GameHarness h;
  h.frames(3);
  ASSERT_TRUE(h.app().locate("SkipButton"));
  h.app().feed(engine::mouseDown(*h.app().locate("SkipButton")));
  h.app().feed(engine::mouseUp(*h.app().locate("SkipButton")));
  EXPECT_TRUE(h.runUntil([&] { return !h.loaded(names::Intro); }, 1));
  EXPECT_TRUE(h.loaded(names::Game));
}

TEST(Launch, AnotherFirstSceneBringsUpInitInItsPlace) {
  engine::LogCapture capture;
  test::GameHarness h({.firstScene = names::Intro});
  EXPECT_TRUE(h.runUntil([&] { return h.loaded(names::Init) && h.loaded(names::Intro); }, 1));
  EXPECT_EQ(h.world().scenes().sceneAt(0).name(), names::Init);
  EXPECT_TRUE(capture.contains("lang CheckFramework"));
  EXPECT_TRUE(h.runUntil([&] { return h.count(events::INIT_USER) == 1; }, 1));
}

TEST(Launch, NewProfileTakesTheSystemLanguageCode) {
  struct Case {
    const char* system;
    const char* stored;
    const char* shown;
  };
  for (const Case c :
       {Case{"de", "de", "de"}, Case{"is", "is", "en"}, Case{"hi", "en", "en"}, Case{"ja", "ja", "ja"}}) {
    test::GameHarness h({.language = c.system});
    h.frames(2);
    EXPECT_NE(h.profileText().find(std::string("\"language\":\"") + c.stored + "\""), std::string::npos) << c.system;
    EXPECT_EQ(game::Language::Of(h.world()).GetCurrent(), c.shown) << c.system;
    EXPECT_NE(game::Language::Of(h.world()).GetText("ui.sound.on"), "") << c.system;
  }
}

TEST(Launch, GermanProfileIsSavedBeforeTheTranslationsLoad) {
  test::GameHarness h({.language = "de", .boot = false});
  std::string atLanguages;
  h.boot();
  h.context()->dispatcher().addObserver([&](const fw::Event& e) {
    if (e.name == events::INIT_LANGUAGES) atLanguages = h.profileText();
  });
  h.frames(2);
  EXPECT_NE(atLanguages.find("\"language\":\"de\""), std::string::npos);
  EXPECT_EQ(game::Language::Of(h.world()).GetCurrent(), "de");
}

// The configuration is loaded before a new profile is made: its bricks are the starting set of
// config/bricks.json (reward level 0 or less), in that file's order.
TEST(Launch, ANewProfileOwnsTheConfiguredStartingBricks) {
  engine::log::setQuiet(true);
  game::ConfigService shipped;
  shipped.Load(engine::Resources(BT_ASSETS_DIR));
  const std::vector<std::string> starting = shipped.GetBrickRewards(0, nullptr);
  engine::log::setQuiet(false);
  ASSERT_GE(starting.size(), 2u);
  test::GameHarness h;
  h.frames(2);
  const auto saved = game::StorageService::FromJson(h.profileText());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->availableBricks, starting);
  EXPECT_EQ(h.context()->injector().get<game::UserState>().availableBricks, starting);
}

TEST(Launch, ARestoredProfileIsNotRewrittenAtStartUp) {
  const std::string dir = freshDir();
  // Written by hand: spaces and another member order, which a save would never produce.
  const std::string text =
      "{ \"sessions\": 4, \"language\": \"fr\", \"currentHighscore\": 17, "
      "\"availableBricks\": [\"brick_red\"], \"winningBrickId\": null }";
  writeProfile(dir, text);
  const auto written = std::filesystem::last_write_time(dir + "/user.json");
  {
    test::GameHarness h({.dataDir = dir});
    h.frames(3);
    const game::UserState& user = h.context()->injector().get<game::UserState>();
    EXPECT_EQ(user.sessions, 4);
    EXPECT_EQ(user.currentHighscore, 17);
    EXPECT_EQ(game::Language::Of(h.world()).GetCurrent(), "fr");
    EXPECT_EQ(h.profileText(), text);
  }
  EXPECT_EQ(std::filesystem::last_write_time(dir + "/user.json"), written);
  std::filesystem::remove_all(dir);
}

// "CHANGE_LANGUAGE": the profile keeps the code exactly as received, an unsupported code shows
// English, the texts are loaded again, and nothing is saved (the settings screen saves).
TEST(Launch, ChangeLanguageKeepsTheCodeAndReloadsTheTexts) {
  struct Case {
    const char* code;
    const char* shown;
    const char* soundOn;
  };
  for (const Case c : {Case{"fr", "fr", "Son activé"}, Case{"is", "en", "Sound on"}, Case{"EN", "en", "Sound on"},
                       Case{"de", "de", "Ton an"}}) {
    test::GameHarness h;
    h.frames(2);
    const std::string before = h.profileText();
    const int loads = h.count(events::INIT_LANGUAGES);
    h.dispatch(events::CHANGE_LANGUAGE, fw::EventData(std::string(c.code)));
    EXPECT_EQ(h.context()->injector().get<game::UserState>().language, c.code);
    EXPECT_EQ(game::Language::Of(h.world()).GetCurrent(), c.shown) << c.code;
    EXPECT_EQ(h.count(events::INIT_LANGUAGES), loads + 1) << c.code;
    EXPECT_EQ(game::Language::Of(h.world()).GetText("ui.sound.on"), c.soundOn) << c.code;
    EXPECT_EQ(h.profileText(), before) << c.code;
  }
}

// A best height reached in one launch is there in the next: the run's end saves it.
TEST(Launch, TheHighscoreIsKeptAcrossARestart) {
  const std::string dir = freshDir();
  {
    test::GameHarness h({.dataDir = dir});
    h.frames(2);
    h.dispatch(events::UPDATE_SCORE, fw::EventData(23));
    h.dispatch(events::GAME_OVER);
    h.frames(2);
  }
  test::GameHarness again({.dataDir = dir});
  again.frames(2);
  const game::UserState& user = again.context()->injector().get<game::UserState>();
  EXPECT_EQ(user.currentHighscore, 23);
  EXPECT_EQ(user.sessions, 1);
  std::filesystem::remove_all(dir);
}

TEST(Launch, ReturningPlayerWithSoundOffHearsNothing) {
  const std::string dir = freshDir();
  {
    test::GameHarness first({.dataDir = dir});
    first.frames(2);
  }
  std::string text;
  {
    std::ifstream in(dir + "/user.json");
    std::getline(in, text);
  }
  const auto at = text.find("\"soundIsOn\":true");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 16, "\"soundIsOn\":false");
  writeProfile(dir, text);

  test::GameHarness h({.dataDir = dir});
  h.frames(1);
  EXPECT_FLOAT_EQ(h.world().service<engine::Audio>().listenerVolume(), 0.0f);
  std::filesystem::remove_all(dir);
}

TEST(Launch, UnreadableProfileIsKeptAsideAndReplaced) {
  const std::string dir = freshDir();
  writeProfile(dir, "{\"currentHighscore\": \"lots\"");
  {
    engine::LogCapture capture;
    test::GameHarness h({.dataDir = dir});
    h.frames(2);
    EXPECT_EQ(h.count(events::INIT_LANGUAGES), 1);
    EXPECT_GE(capture.countLevel(engine::LogLevel::Warning), 1);
  }
  std::ifstream kept(dir + "/user.json.corrupt");
  std::string keptText((std::istreambuf_iterator<char>(kept)), {});
  EXPECT_EQ(keptText, "{\"currentHighscore\": \"lots\"");
  std::ifstream fresh(dir + "/user.json");
  std::string freshText((std::istreambuf_iterator<char>(fresh)), {});
  EXPECT_NE(freshText.find("\"sessions\":0"), std::string::npos);
  std::filesystem::remove_all(dir);
}

// A profile that is there but cannot be opened may still hold a child's whole progress: the
// game starts with a new profile in memory and writes nothing over the file this launch.
TEST(Launch, AProfileThatCannotBeOpenedIsNotSavedOver) {
  const std::string dir = freshDir();
  std::filesystem::create_symlink("user.json", dir + "/user.json");  // a link that loops
  {
    engine::LogCapture capture;
    test::GameHarness h({.dataDir = dir});
    h.frames(2);
    EXPECT_EQ(h.count(events::INIT_LANGUAGES), 1);
    EXPECT_FALSE(capture.contains("no profile yet"));
    EXPECT_TRUE(capture.contains("cannot be read"));
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "/user.json"));
  EXPECT_EQ(std::filesystem::read_symlink(dir + "/user.json"), "user.json");
  std::filesystem::remove_all(dir);
}

TEST(Launch, ADataFolderThatCannotBeMadeStillStartsAndLogsTheFailedSave) {
  const std::string dir = freshDir();
  std::ofstream(dir + "/file") << "a file where the folder should be";
  {
    engine::LogCapture capture;
    test::GameHarness h({.dataDir = dir + "/file/data"});
    h.frames(2);
    EXPECT_EQ(h.count(events::INIT_LANGUAGES), 1);
    EXPECT_TRUE(capture.contains("cannot create data folder"));
    EXPECT_TRUE(capture.contains("could not be saved"));
  }
  std::filesystem::remove_all(dir);
}

TEST(Launch, ResetUserDeletesTheProfileAndQuits) {
  test::GameHarness h;
  h.frames(2);
  ASSERT_TRUE(std::filesystem::exists(h.profilePath()));
  h.dispatch(events::RESET_USER);
  EXPECT_FALSE(std::filesystem::exists(h.profilePath()));
  EXPECT_TRUE(h.world().service<engine::Platform>().quitRequested());
  EXPECT_TRUE(h.app().quitting());
}

// The reset empties the shared holder while the game scene's views still hold the run state
// and the profile; they must stay alive until the app has gone (the sanitizer build checks).
TEST(Launch, ResetUserInTheGameSceneLeavesTheSharedObjectsAliveUntilTheEnd) {
  test::GameHarness h;
  h.frames(3);
  h.app().feed(engine::mouseDown(*h.app().locate("SkipButton")));
  h.app().feed(engine::mouseUp(*h.app().locate("SkipButton")));
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Game) && !h.loaded(names::Intro); }, 2));
  h.frames(2);
  game::UserState& shared = h.context()->injector().get<game::UserState>();
  h.dispatch(events::RESET_USER);
  EXPECT_NE(&game::Singleton::Of(h.world()).Get<game::UserState>(), &shared);  // the holder starts afresh
  shared.sessions = 3;  // what the context handed out is still a live object
  EXPECT_EQ(h.context()->injector().get<game::UserState>().sessions, 3);
  h.frames(1);
  EXPECT_TRUE(h.app().quitting());
}

}  // namespace
