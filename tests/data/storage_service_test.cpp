// The profile file: exact stored form, tolerant reading, damaged files, atomic saves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "data/storage_service.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"

using namespace game;
namespace fs = std::filesystem;

namespace {

// Gives each test its own folder with a service on it. The declaration order matters, since folder
// is built from dir and storage from folder. writeFile creates no directory itself and counts on
// dir being there once the fixture is built.
struct StorageServiceTest : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("bt-profile-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  engine::DataFolder folder{dir.string()};
  StorageService storage{folder};

  ~StorageServiceTest() override { fs::remove_all(dir); }
  void writeFile(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
  // A missing file turns into a marker text, so a comparison fails with a readable message instead
  // of an exception for an empty optional.
  std::string readFile(const std::string& name) { return folder.readText(name).value_or("<none>"); }
};

// The exact text of a new profile, so member order and the lack of spaces are part of the check. A
// new UserState has no winning brick, yet it is written as an empty string, not as null or left
// out. Adding or moving a saved field means changing this text too.
constexpr const char* kNewProfileText =
    R"({"currentHighscore":0,"prevOldHighscore":0,"language":"de","unlockedIntroIds":[],"availableBricks":[],)"
    R"("soundIsOn":true,"isFirstSessionGamePlay":true,"isFirstSessionLottery":true,"isFirstSessionRhino":true,)"
    R"("isTutorialRhinoButton":true,"isTutorialVillain":true,"isFirstTip":true,"isSecondip":true,)"
    R"("haveExtraLive":false,"sessions":0,"gameStarts":0,"winningBrickId":""})";

// Each value set here differs from the one the constructor gives. A field lost in saving or
// loading would come back as its default and break the comparison, so a new field is best given an
// unusual value here as well.
UserState playedProfile() {
  UserState u;
  u.currentHighscore = 42;
  u.prevOldHighscore = 40;
  u.language = "fr";
  u.unlockedIntroIds = {"brick_heavy"};
  u.availableBricks = {"brick_red", "brick_blue"};
  u.soundIsOn = false;
  u.isFirstSessionGamePlay = false;
  u.isSecondip = false;
  u.haveExtraLive = true;
  u.sessions = 5;
  u.gameStarts = 1;
  u.winningBrickId = "brick_sticky";
  return u;
}

}  // namespace

TEST_F(StorageServiceTest, SavesCompactJsonInFieldOrderWithEveryMember) {
  ASSERT_TRUE(storage.Save(UserState{}));
  EXPECT_EQ(readFile(StorageService::FILENAME), kNewProfileText);
}

TEST_F(StorageServiceTest, RoundTripRestoresEveryFieldIntoTheSharedObject) {
  const UserState saved = playedProfile();
  ASSERT_TRUE(storage.Save(saved));
  UserState shared;
  const UserState* address = &shared;
  // Load only fetches the text; Restore parses it and fills the object the caller already has.
  ASSERT_TRUE(storage.Restore(storage.Load(), shared));
  EXPECT_EQ(&shared, address);
  EXPECT_EQ(shared, saved);
}

TEST_F(StorageServiceTest, MissingFileLoadsAsEmptyText) {
  engine::LogCapture log;
  // A missing file is an ordinary first start, so the answer is empty text and a log line, and
  // saving stays possible.
  EXPECT_EQ(storage.Load(), "");
  EXPECT_TRUE(log.contains("load settings from: " + folder.pathOf("user.json")));
  EXPECT_TRUE(log.contains("no profile yet: a new one is made"));
}

TEST(StorageServiceJson, ReadsMembersInAnyOrderAndKeepsConstructorValuesForMissingOnes) {
  // The members are out of order, one is unknown and most are absent. The unknown one is ignored,
  // and the absent ones keep what the constructor set, such as true for the sound.
  const auto u = StorageService::FromJson(R"({"winningBrickId":"","sessions":3,"language":"fr","extra":1})");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->language, "fr");
  EXPECT_EQ(u->sessions, 3);
  EXPECT_TRUE(u->soundIsOn);
  EXPECT_TRUE(u->isFirstTip);
  EXPECT_EQ(u->currentHighscore, 0);
  EXPECT_EQ(u->winningBrickId, "");
}

TEST(StorageServiceJson, CountsLoadFromNoneToTheLargestTheGameCanHold) {
  // The largest value a 32-bit signed int can hold. One more is among the refused texts further
  // down, so the two tests pin the border from both sides.
  const auto u = StorageService::FromJson(
      R"({"currentHighscore":2147483647,"prevOldHighscore":0,"sessions":2147483647,"gameStarts":0})");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->currentHighscore, 2147483647);
  EXPECT_EQ(u->sessions, 2147483647);
}

TEST(StorageServiceJson, NullOrMissingWinningBrickReadsAsEmpty) {
  for (const char* text : {R"({"winningBrickId":null})", R"({})"}) {
    const auto u = StorageService::FromJson(text);
    ASSERT_TRUE(u) << text;
    // Compared with a filled optional on purpose: an optional without a value would fail here,
    // although that is how a new UserState starts.
    EXPECT_EQ(u->winningBrickId, std::optional<std::string>("")) << text;
  }
}

TEST(StorageServiceJson, RefusesTextThatIsNotAProfile) {
  // Three kinds of refusal: text that is cut short or is not an object, members of the wrong type,
  // and counts that are fractional, negative or too large. A single bad member is enough to refuse
  // the whole text, so no half-read profile gets through.
  for (const char* text : {"", "{\"sessions\":", "[1,2]", "\"x\"", R"({"sessions":"3"})", R"({"soundIsOn":1})",
                           R"({"availableBricks":["a",2]})", R"({"sessions":3.5})", R"({"sessions":9999999999})",
                           R"({"sessions":2147483648})", R"({"sessions":-1})", R"({"currentHighscore":-5})",
                           R"({"gameStarts":-2147483648})", R"({"winningBrickId":7})"}) {
    // Declared inside the loop so that every refused text has to supply its own reason.
    std::string why;
    EXPECT_FALSE(StorageService::FromJson(text, &why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

TEST_F(StorageServiceTest, UnreadableFileIsKeptAsideAndAFreshProfileCanBeSaved) {
  writeFile("user.json", "{\"sessions\": tru");
  // Takes the first name for a kept copy, which forces the new damage on to the one ending in .2.
  writeFile("user.json.corrupt", "older damage");
  engine::LogCapture log;
  UserState shared;
  // A value no new profile has, so a Restore that cleared or partly filled the object before
  // failing would be noticed.
  shared.sessions = 9;
  EXPECT_FALSE(storage.Restore(storage.Load(), shared));
  EXPECT_EQ(shared.sessions, 9);  // untouched: the caller makes a new profile
  EXPECT_EQ(log.countLevel(engine::LogLevel::Warning), 1);
  // Restore moved the damaged file away, which leaves the name free for the Save below.
  EXPECT_FALSE(folder.exists("user.json"));
  EXPECT_EQ(readFile("user.json.corrupt"), "older damage");  // an earlier copy is never replaced
  EXPECT_EQ(readFile("user.json.corrupt.2"), "{\"sessions\": tru");
  ASSERT_TRUE(storage.Save(UserState{}));
  EXPECT_EQ(readFile("user.json"), kNewProfileText);
}

TEST_F(StorageServiceTest, AFolderInTheWayOfKeepingAsideIsPassedOver) {
  writeFile("user.json", "{\"sessions\": tru");
  // The folder has something in it, so it cannot simply be replaced or removed like an empty one.
  // Its name counts as taken and the next is tried.
  fs::create_directories(dir / "user.json.corrupt" / "inside");
  UserState shared;
  EXPECT_FALSE(storage.Restore(storage.Load(), shared));
  EXPECT_EQ(readFile("user.json.corrupt.2"), "{\"sessions\": tru");
  EXPECT_TRUE(fs::is_directory(dir / "user.json.corrupt" / "inside"));
  // The damaged text has been kept under another name, so saving is not held back.
  EXPECT_TRUE(storage.Save(UserState{}));
}

TEST_F(StorageServiceTest, AProfileThatCannotBeKeptAsideIsNotSavedOver) {
  writeFile("user.json", "{\"sessions\": tru");
  // Occupies every name a copy could be kept under. The first has no number and the others count
  // from 2 up to kMaxKeptAside.
  for (int n = 1; n <= StorageService::kMaxKeptAside; ++n)
    fs::create_directories(dir /
                           (n == 1 ? std::string("user.json.corrupt") : "user.json.corrupt." + std::to_string(n)));
  engine::LogCapture log;
  UserState shared;
  EXPECT_FALSE(storage.Restore(storage.Load(), shared));
  // With no name free, user.json is the only copy of the player's progress. Saves are held from
  // here on because the next one would overwrite it.
  EXPECT_TRUE(storage.SavesHeld());
  EXPECT_FALSE(storage.Save(UserState{}));
  // The second refusal is there for the log: a game that saves often must not repeat the message
  // each time, so two attempts leave one line.
  EXPECT_FALSE(storage.Save(UserState{}));
  EXPECT_EQ(readFile("user.json"), "{\"sessions\": tru");
  EXPECT_TRUE(log.contains("profile not saved"));
  EXPECT_EQ(log.count("profile not saved"), 1);
}

// Only a file that is truly not there is a first start. Running as any user, a link that
// loops and a folder in the file's place are profiles that exist but cannot be opened.
TEST_F(StorageServiceTest, AProfileThatCannotBeOpenedIsLeftUntouched) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::function<bool(const fs::path&)> untouched;
  };
  // The link points to its own file name, which is looked up in its own folder and so leads back
  // to itself. Neither that nor a folder can be opened as a file even by an administrator, whereas
  // removed read permission would not stop one.
  const Case cases[] = {
      {"a link that loops", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
       [](const fs::path& p) { return fs::is_symlink(p) && fs::read_symlink(p) == p.filename(); }},
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "progress"); },
       [](const fs::path& p) { return fs::is_directory(p / "progress"); }},
  };
  for (const Case& c : cases) {
    const fs::path profile = dir / "user.json";
    // Clears what the case before left. A link is itself removed, not followed.
    fs::remove_all(profile);
    c.make(profile);
    // A service that has begun to hold its saves would carry that into the next case, so each case
    // gets its own.
    StorageService fresh{folder};
    engine::LogCapture log;
    EXPECT_EQ(fresh.Load(), "") << c.name;
    // Taking this for a first start would let a new profile be saved over one that exists.
    EXPECT_FALSE(log.contains("no profile yet")) << c.name;
    EXPECT_TRUE(log.contains("cannot be read")) << c.name;
    EXPECT_TRUE(fresh.SavesHeld()) << c.name;
    EXPECT_FALSE(fresh.Save(UserState{})) << c.name;
    EXPECT_TRUE(c.untouched(profile)) << c.name;
  }
}

TEST(StorageServiceFailures, ASaveThatCannotBeWrittenIsLogged) {
  // A regular file stands where a parent folder is needed, so blocker/data cannot be created
  // whoever runs the test. No fixture cleans up here, hence the removal at the end.
  const fs::path blocker = fs::temp_directory_path() / ("bt-blocker-" + std::to_string(::getpid()));
  std::ofstream(blocker) << "a file where the folder should be";
  for (const std::string& path : {std::string(), (blocker / "data").string()}) {
    engine::DataFolder folder(path);
    StorageService storage(folder);
    engine::LogCapture log;
    EXPECT_FALSE(storage.Save(UserState{})) << path;
    // How many errors are logged is left open; at least one must be, or the player's progress
    // would be lost without a trace.
    EXPECT_GE(log.countLevel(engine::LogLevel::Error), 1) << path;
    EXPECT_TRUE(log.contains("could not be saved")) << path;
  }
  fs::remove(blocker);
}

TEST_F(StorageServiceTest, SavesReplaceTheFileAndLeaveNoTemporary) {
  // Syncing to disk must change neither the result nor the clean-up, so both ways go through the
  // same checks.
  for (const bool sync : {true, false}) {
    storage.SetSyncToDisk(sync);
    writeFile("user.json", "old text that is longer than the profile would ever be ....................");
    ASSERT_TRUE(storage.Save(playedProfile()));
    EXPECT_EQ(readFile("user.json"), StorageService::ToJson(playedProfile()));
    int files = 0;
    // A temporary file left behind by the save would appear as a second entry with another name.
    for (const auto& entry : fs::directory_iterator(dir)) {
      ++files;
      EXPECT_EQ(entry.path().filename(), "user.json");
    }
    EXPECT_EQ(files, 1);
  }
}

TEST_F(StorageServiceTest, ResetDeletesTheFile) {
  ASSERT_TRUE(storage.Save(UserState{}));
  storage.Reset();
  EXPECT_FALSE(folder.exists("user.json"));
  storage.Reset();  // no file: nothing happens
  EXPECT_EQ(storage.Load(), "");
}
