/*
 * Checks where a program finds its data folder and where a player's profile is kept. The resource
 * tests lay out small folder trees in a temporary folder and ask findResourceRoot, given the
 * program's own folder and perhaps an installed name, which data folder belongs to it. The profile
 * tests set environment variables to steer userDataFolder, and build an earlier profile to see
 * adoptEarlierDataFolder move it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/resource_root.hpp"
#include "engine/storage/user_data_folder.hpp"
#include "support/temp_folder.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Makes the parent folders first, because an output stream does not create them. The unnamed
// stream closes at the end of its statement, so the text is in the file when this returns.
void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A data folder with every entry the game needs, and nothing in them.
void makeDataFolder(const fs::path& root) {
  // These names must keep up with what missingResourceEntries asks for; an entry missing here
  // makes the folder incomplete and fails the tests that expect it to be found.
  for (const char* table : {"bricks", "global", "milestones", "herolevel", "tutorial", "sessions"})
    write(root / "config" / (std::string(table) + ".json"), "[]");
  write(root / "locale" / "translations.json", "[]");
  for (const char* folder : {"Bricks", "art", "fonts", "sounds"}) fs::create_directories(root / folder);
}

std::string read(const fs::path& file) {
  std::ifstream in(file);
  // The empty braces stand for the end-of-stream iterator, so the whole file is read.
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(ResourceRoot, InstalledBesideTheProgramOrTheBuildTreesLink) {
  test::TempFolder dir("bt-places");
  makeDataFolder(dir.path / "usr" / "share" / "bricktower");
  // From usr/bin the search goes up to usr and down into share, where the installed name picks the
  // folder.
  EXPECT_EQ(findResourceRoot(dir.path / "usr" / "bin", "bricktower"), dir.path / "usr" / "share" / "bricktower");
  EXPECT_FALSE(findResourceRoot(dir.path / "usr" / "bin").has_value()) << "no installed name, no installed place";

  makeDataFolder(dir.path / "build" / "release" / "assets");
  EXPECT_EQ(findResourceRoot(dir.path / "build" / "release"), dir.path / "build" / "release" / "assets");
  // A program one folder deeper, as the tests are, finds the same assets folder beside its parent.
  EXPECT_EQ(findResourceRoot(dir.path / "build" / "release" / "tests"), dir.path / "build" / "release" / "assets");

  EXPECT_FALSE(findResourceRoot(dir.path / "elsewhere" / "bin").has_value());
  EXPECT_FALSE(findResourceRoot({}).has_value());
}

TEST(ResourceRoot, InstalledAsDebiansGamesAre) {
  test::TempFolder dir("bt-places");
  makeDataFolder(dir.path / "usr" / "share" / "games" / "bricktower");
  // For a program in usr/games the place is share/games, not share itself.
  EXPECT_EQ(findResourceRoot(dir.path / "usr" / "games", "bricktower"),
            dir.path / "usr" / "share" / "games" / "bricktower");
}

TEST(ResourceRoot, AnIncompleteFolderNamesWhatIsMissing) {
  test::TempFolder dir("bt-places");
  makeDataFolder(dir.path);
  EXPECT_TRUE(missingResourceEntries(dir.path).empty());
  fs::remove(dir.path / "locale" / "translations.json");
  fs::remove_all(dir.path / "fonts");
  // The comparison minds the order: the translations file is named before the fonts folder.
  EXPECT_EQ(missingResourceEntries(dir.path), (std::vector<std::string>{"locale/translations.json", "fonts"}));
  EXPECT_FALSE(findResourceRoot(dir.path / "bin").has_value());
}

TEST(UserDataFolder, FollowsXdgDataHomeAndFallsBackToHome) {
  // The values are copied into strings because the pointer from getenv may no longer hold once
  // setenv changes the variable.
  const std::string savedXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
  const std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
  setenv("HOME", "/home/kid", 1);
  setenv("XDG_DATA_HOME", "/data/kid", 1);
  EXPECT_EQ(userDataFolder("bricktower"), fs::path("/data/kid/bricktower"));
  // The XDG rules accept only absolute paths, so a relative one counts as not set and HOME
  // decides.
  setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
  EXPECT_EQ(userDataFolder("bricktower"), fs::path("/home/kid/.local/share/bricktower"));
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(userDataFolder("bricktower"), fs::path("/home/kid/.local/share/bricktower"));
  // The environment belongs to the whole process, so the old values go back for later tests;
  // EXPECT checks do not leave the test, so a mismatch above still reaches this.
  savedXdg.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  savedHome.empty() ? unsetenv("HOME") : setenv("HOME", savedHome.c_str(), 1);
}

TEST(UserDataFolder, AnEarlierProfileMovesOverOnceAndNeverOverAnExistingOne) {
  test::TempFolder dir("bt-places");
  const fs::path earlier = dir.path / "Marrowby" / "BrickTower";
  const fs::path current = dir.path / "bricktower";
  write(earlier / "user.json", "{\"highScore\":40}");
  write(earlier / "prefs.json", "{\"Direction\":\"Left\"}");

  EXPECT_TRUE(adoptEarlierDataFolder(dir.path, "Marrowby/BrickTower", current));
  EXPECT_EQ(read(current / "user.json"), "{\"highScore\":40}");
  EXPECT_EQ(read(current / "prefs.json"), "{\"Direction\":\"Left\"}");
  // The outer folder goes too once the profile has left it empty.
  EXPECT_FALSE(fs::exists(dir.path / "Marrowby"));

  // A second earlier folder (a downgrade and upgrade, say) never replaces today's profile.
  write(earlier / "user.json", "{\"highScore\":3}");
  // True here does not mean that something moved: the profile in use keeps its 40, and the earlier
  // one stays where it is with its 3.
  EXPECT_TRUE(adoptEarlierDataFolder(dir.path, "Marrowby/BrickTower", current));
  EXPECT_EQ(read(current / "user.json"), "{\"highScore\":40}");
  EXPECT_EQ(read(earlier / "user.json"), "{\"highScore\":3}");

  // Nothing earlier: nothing happens.
  test::TempFolder fresh("bt-places");
  EXPECT_TRUE(adoptEarlierDataFolder(fresh.path, "Marrowby/BrickTower", fresh.path / "bricktower"));
  // With nothing to adopt, the current folder is not created either.
  EXPECT_FALSE(fs::exists(fresh.path / "bricktower"));
}
