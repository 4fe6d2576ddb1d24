// New files that never go over what is there (a picture saved for the user), the files a folder
// lists, and where the user's pictures folder is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/pictures_folder.hpp"
#include "support/temp_folder.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Reads the raw bytes, so NULs and line ends come back unchanged. A file that cannot be opened
// gives an empty string rather than an error.
std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each case gets a fresh folder, so what one case puts at the name cannot affect the next.
// Whatever is there already, even a link whose target does not exist, makes the name taken.
TEST(DataFolderNewFile, IsWrittenOnlyUnderAFreeNameAndLeavesNoTemporaries) {
  LogCapture quiet;
  const struct {
    const char* name;
    void (*occupy)(const fs::path& at);  // what is at the name before the write; null: nothing
    NewFile expected;
  } cases[] = {
      {"a free name", nullptr, NewFile::Written},
      {"a file", [](const fs::path& at) { std::ofstream(at) << "mine"; }, NewFile::Taken},
      {"a folder", [](const fs::path& at) { fs::create_directory(at); }, NewFile::Taken},
      {"a link to nowhere", [](const fs::path& at) { fs::create_symlink(at.parent_path() / "gone", at); },
       NewFile::Taken},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder dir("bt-new-file");
    DataFolder folder(dir.path.string());
    const fs::path at = dir.path / "picture.png";
    if (c.occupy) c.occupy(at);
    // The length is given because the bytes hold a NUL: built from the literal alone, the string
    // would stop after the first 4 of its 10 bytes.
    EXPECT_EQ(folder.writeNew("picture.png", std::string("\x89PNG\0bytes", 10)), c.expected);
    if (c.expected == NewFile::Written) {
      EXPECT_EQ(contentsOf(at), std::string("\x89PNG\0bytes", 10));
    }
    // A result of Taken is not enough: the text that was there must also be unchanged.
    if (std::string(c.name) == "a file") {
      EXPECT_EQ(contentsOf(at), "mine");
    }
    EXPECT_FALSE(fs::exists(dir.path / "gone"));  // a link is never followed
    size_t entries = 0;
    // Every case must end with one entry, either the new picture or what occupied the name. A
    // leftover counts 100, so a written picture plus one temporary gives 101 and cannot pass for
    // 1.
    for (const auto& e : fs::directory_iterator(dir.path)) entries += e.path().extension() == ".tmp" ? 100 : 1;
    EXPECT_EQ(entries, 1u) << "a temporary file was left";
  }
}

TEST(DataFolderNewFile, AFolderThatCannotBeWrittenFails) {
  LogCapture log;
  EXPECT_EQ(DataFolder("").writeNew("picture.png", "x"), NewFile::Failed);
  test::TempFolder dir("bt-new-file");
  DataFolder folder((dir.path / "sub").string());
  // The folder goes away after the object is built, so the failure has to show in the write itself
  // and not in the constructor.
  fs::remove(dir.path / "sub");
  EXPECT_EQ(folder.writeNew("picture.png", "x"), NewFile::Failed);
  EXPECT_TRUE(log.contains("picture.png"));
}

// The files are made out of order, so the sorted result is not just the order of creation. The
// link d.png is left out although it points to a regular file: an entry counts by what it is
// itself.
TEST(DataFolderNewFile, FileNamesAreTheRegularFilesSorted) {
  test::TempFolder dir("bt-new-file");
  DataFolder folder(dir.path.string());
  std::ofstream(dir.path / "b.json") << "1";
  std::ofstream(dir.path / "a.png") << "2";
  fs::create_directory(dir.path / "c");
  fs::create_symlink(dir.path / "a.png", dir.path / "d.png");
  EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"a.png", "b.json"}));
  // An empty path gives an empty list, not the files of the working directory.
  EXPECT_TRUE(DataFolder("").fileNames().empty());
}

// The function gets the file's text and the home as arguments, so no case depends on the machine's
// own settings. A value counts only when quoted and either absolute or under $HOME; otherwise the
// answer is Pictures in the home, or an empty path when there is no home either.
TEST(PicturesFolder, FollowsTheUserDirsLineAndFallsBackToPicturesInTheHome) {
  const fs::path home = "/home/ada";
  const struct {
    const char* name;
    const char* userDirs;
    fs::path home;
    fs::path expected;
  } cases[] = {
      {"no file", "", home, "/home/ada/Pictures"},
      {"under the home", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home,
       "/home/ada/Bilder"},
      {"absolute", "XDG_PICTURES_DIR=\"/srv/photos/ada\"", home, "/srv/photos/ada"},
      {"comments and spaces", "# from xdg-user-dirs-update\n  XDG_PICTURES_DIR = \"$HOME/Fotos\"  \n", home,
       "/home/ada/Fotos"},
      {"the last line counts", "XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", home, "/home/ada/B"},
      {"the home itself is none set", "XDG_PICTURES_DIR=\"$HOME/\"", home, "/home/ada/Pictures"},
      {"relative is not taken", "XDG_PICTURES_DIR=\"Pictures/mine\"", home, "/home/ada/Pictures"},
      {"unquoted is not taken", "XDG_PICTURES_DIR=$HOME/Bilder", home, "/home/ada/Pictures"},
      {"another variable", "XDG_PICTURES_DIRS=\"$HOME/Bilder\"", home, "/home/ada/Pictures"},
      {"climbing out is tidied", "XDG_PICTURES_DIR=\"$HOME/../bob/Pictures\"", home, "/home/bob/Pictures"},
      {"no home", "", "", ""},
      {"no home, absolute line", "XDG_PICTURES_DIR=\"/srv/photos\"", "", "/srv/photos"},
  };
  // Paths compare part by part without looking at the disk, so /home/ada/../bob/Pictures would not
  // equal /home/bob/Pictures: the result must already be tidied.
  for (const auto& c : cases) EXPECT_EQ(picturesFolderFrom(c.userDirs, c.home), c.expected) << c.name;
}

}  // namespace
