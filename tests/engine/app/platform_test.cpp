// The movie player hands only files of the game's own resource folder to the system opener.
#include "engine/app/platform.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.hpp"
#include "engine/storage/resources.hpp"

namespace {

namespace fs = std::filesystem;

// Builds a throwaway tree whose assets folder serves as the resource root, with a text file and a
// second folder beside it as places a movie must not come from. The process id in the name keeps
// test processes that run at once out of each other's way.
struct MovieFolder {
  fs::path base;
  fs::path root;
  MovieFolder() {
    base = fs::temp_directory_path() / ("bt_movie_test_" + std::to_string(::getpid()));
    // A tree left over under the same name would make create_symlink below throw, since the links
    // would already exist.
    fs::remove_all(base);
    root = base / "assets";
    fs::create_directories(root / "movies");
    fs::create_directories(base / "assets2");
    for (const fs::path& f : {root / "movies" / "intro.mp4", root / "movies" / "intro #1?.mp4", base / "secret.txt",
                              base / "assets2" / "other.mp4"})
      std::ofstream(f) << "x";
    // Both links have names inside the root, so only where they lead tells them apart.
    fs::create_symlink(base / "secret.txt", root / "movies" / "link_out.mp4");
    fs::create_symlink(root / "movies" / "intro.mp4", root / "movies" / "link_in.mp4");
  }
  ~MovieFolder() {
    // The error code overload reports a failed removal instead of throwing, which in a destructor
    // would end the test program.
    std::error_code ec;
    fs::remove_all(base, ec);
  }
};

TEST(PlatformMovie, OnlyFilesInsideTheResourceFolderAreHandedOn) {
  engine::log::setQuiet(true);
  MovieFolder folder;
  const engine::Resources resources(folder.root.string());
  // The temporary folder may itself be reached through a link, so the expected URLs are built from
  // the resolved path.
  const std::string inside = fs::canonical(folder.root).string();
  struct Case {
    std::string name;
    std::string handedOn;  // "" = refused
  };
  const Case cases[] = {
      {"movies/intro.mp4", "file://" + inside + "/movies/intro.mp4"},
      {"movies/../movies/intro.mp4", "file://" + inside + "/movies/intro.mp4"},
      {"movies/link_in.mp4", "file://" + inside + "/movies/intro.mp4"},
      {"movies/intro #1?.mp4", "file://" + inside + "/movies/intro%20%231%3F.mp4"},
      {"../secret.txt", ""},
      {"../assets2/other.mp4", ""},  // a sibling whose name starts like the folder's
      {(folder.base / "secret.txt").string(), ""},
      {"movies/link_out.mp4", ""},
      {"movies", ""},
      {"movies/missing.mp4", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    // A new player for each case, so that openedUrls holds what this case opened and nothing from
    // the one before.
    engine::Platform platform("en");
    platform.setHeadless(true);
    const bool played = platform.playMovie(resources, c.name);
    EXPECT_EQ(played, !c.handedOn.empty()) << c.name;
    const std::vector<std::string> expected = c.handedOn.empty() ? std::vector<std::string>{}
                                                                 : std::vector<std::string>{c.handedOn};
    EXPECT_EQ(platform.openedUrls(), expected) << c.name;
  }
  engine::log::setQuiet(false);
}

}  // namespace
