// What each scene's first frame showed is kept from one session to the next in a small file; a
// damaged file never stops a launch: what cannot be read is not known.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/scene_art.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The process id in the folder's name keeps two runs at the same time apart. Tests in one process
// share the path, so the destructor clears it, or one test's file would be read by the next. The
// cache folder does not exist until write() or save() makes it.
struct SceneArtFile : ::testing::Test {
  fs::path folder = fs::temp_directory_path() / ("bt-scene-art-" + std::to_string(::getpid()));
  std::string file = (folder / "cache" / "scene_art.txt").string();
  ~SceneArtFile() override { fs::remove_all(folder); }
  // Replaces the whole file. The stream is a temporary, closed at the end of its statement, so the
  // text is on disk before a load that follows.
  void write(const std::string& text) {
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream(file) << text;
  }
};

const std::vector<ArtSize> kMenu = {{"art/scenery/sky", 1280, 1280}, {"art/ui/buttons/button_play", 200, 200}};

TEST_F(SceneArtFile, WhatIsLearnedIsReadBackInANewSession) {
  SceneArt learned;
  learned.learn("05_Game", kMenu);
  learned.learn("06_Settings", {{"art/ui/panel", 600, 800}});
  ASSERT_TRUE(learned.save(file));  // its folder made
  EXPECT_FALSE(learned.changed());
  SceneArt read;
  read.load(file);
  // An assertion that stops the test, because the next line dereferences the pointer and an
  // unknown scene gives null.
  ASSERT_NE(read.of("05_Game"), nullptr);
  EXPECT_EQ(*read.of("05_Game"), kMenu);
  EXPECT_EQ(read.of("06_Settings")->size(), 1u);
  EXPECT_EQ(read.of("08_Reward"), nullptr);
  EXPECT_FALSE(read.changed()) << "nothing new to write";
  // Walking the folder finds a leftover whatever its name, so the test need not know what save()
  // calls its temporary file.
  for (const auto& entry : fs::directory_iterator(fs::path(file).parent_path()))
    EXPECT_EQ(entry.path().filename(), "scene_art.txt") << "no temporary file left";
}

TEST_F(SceneArtFile, ALaterFirstFrameReplacesTheEarlierOneAndEachPictureCountsOnce) {
  SceneArt art;
  art.learn("05_Game", kMenu);
  ASSERT_TRUE(art.save(file));
  // Four entries go in and one stays: the repeat is dropped, a tab in a path would split the
  // tab-separated line wrongly, and a width of 0 is no size.
  art.learn("05_Game", {kMenu[1], kMenu[1], {"art/with\ttab", 10, 10}, {"art/none", 0, 4}});
  EXPECT_TRUE(art.changed());
  EXPECT_EQ(*art.of("05_Game"), std::vector<ArtSize>{kMenu[1]});
  art.learn("05_Game", {kMenu[1]});
  ASSERT_TRUE(art.save(file));
  SceneArt read;
  read.load(file);
  EXPECT_EQ(*read.of("05_Game"), std::vector<ArtSize>{kMenu[1]});
}

TEST_F(SceneArtFile, ASceneInALaterFileReplacesWhatAnEarlierOneSaidOfIt) {
  write("bricktower scene art 1\n05_Game\t1\t1\tart/a\n06_Settings\t2\t2\tart/b\n");
  SceneArt art;
  art.load(file);
  // This file says nothing of 06_Settings, so the 2 by 2 entry checked below can come only from
  // the first load: loading merges scene by scene and does not start afresh.
  write("bricktower scene art 1\n05_Game\t3\t3\tart/c\n");
  art.load(file);
  EXPECT_EQ(*art.of("05_Game"), (std::vector<ArtSize>{{"art/c", 3, 3}}));
  EXPECT_EQ(*art.of("06_Settings"), (std::vector<ArtSize>{{"art/b", 2, 2}}));
}

TEST_F(SceneArtFile, DamagedLinesAreSkippedAndTheRestIsRead) {
  const std::string good = "05_Game\t1280\t1280\tart/scenery/sky\n";
  const char* damaged[] = {
      "05_Game\t1280\tart/scenery/sky\n",            // a field missing
      "05_Game\twide\t1280\tart/scenery/sky\n",      // not a number
      "05_Game\t12x\t1280\tart/scenery/sky\n",       // more than a number
      "05_Game\t-4\t1280\tart/scenery/sky\n",        // no size
      "05_Game\t99999999\t1280\tart/scenery/sky\n",  // beyond any screen
      "05_Game\t99999999999999999999\t1\ta\n",       // beyond an int
      "\t12\t12\tart/scenery/sky\n",                 // no scene
      "05_Game\t12\t12\t\n",                         // no path
      "\n",
  };
  for (const char* line : damaged) {
    // The damaged line goes before the good one, so a reader that gave up at the first error would
    // know nothing of 05_Game. Comparing the whole list also catches a line half accepted, such as
    // 12x taken as 12.
    write(std::string("bricktower scene art 1\n") + line + good);
    SceneArt art;
    art.load(file);
    ASSERT_NE(art.of("05_Game"), nullptr) << line;
    EXPECT_EQ(*art.of("05_Game"), (std::vector<ArtSize>{{"art/scenery/sky", 1280, 1280}})) << line;
  }
}

TEST_F(SceneArtFile, AFileOfAnotherKindOrNoneIsNothingKnown) {
  SceneArt none;
  none.load(file);
  EXPECT_EQ(none.of("05_Game"), nullptr);
  // The last two texts carry a well-formed entry under a wrong first line, so it is the first line
  // that must turn them away.
  for (const char* text : {"", "bricktower scene art 2\n05_Game\t1\t1\ta\n", "\x89PNG\r\n\x1a\n05_Game\t1\t1\ta\n"}) {
    write(text);
    SceneArt art;
    art.load(file);
    EXPECT_EQ(art.of("05_Game"), nullptr) << text;
  }
}

TEST_F(SceneArtFile, AFileThatCannotBeWrittenIsSaidSoAndLeavesNothingBehind) {
  fs::create_directories(fs::path(file) / "inside");  // a folder in the file's place: no rename over it
  SceneArt art;
  art.learn("05_Game", kMenu);
  EXPECT_FALSE(art.save(file));
  EXPECT_TRUE(art.changed()) << "still to be written";
  // The one entry expected is the folder standing at the file's own path; the iterator does not
  // descend, so what is inside it is not counted.
  size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(fs::path(file).parent_path())) ++entries;
  EXPECT_EQ(entries, 1u) << "no temporary file left beside the folder";
}

TEST(ShippedSceneArt, NamesTheStartMenusPicturesAndOnlyArtThatIsThere) {
  SceneArt shipped;
  shipped.load(std::string(BT_ASSETS_DIR) + "/art/scene_art.txt");
  const std::vector<ArtSize>* menu = shipped.of("05_Game");
  ASSERT_NE(menu, nullptr) << "a first launch makes the start menu's pictures while the intro plays";
  EXPECT_FALSE(menu->empty());
  for (const char* scene :
       {"01_Init", "02_Intro", "05_Game", "06_Settings", "07_Languages", "08_Reward", "09_Credits"}) {
    const std::vector<ArtSize>* art = shipped.of(scene);
    // A scene with no recorded art gives null and passes; just 05_Game is required above. Paths
    // are kept without their extension, so .svg is added to find the file.
    for (size_t i = 0; art && i < art->size(); ++i)
      EXPECT_TRUE(fs::is_regular_file(std::string(BT_ASSETS_DIR) + "/" + (*art)[i].path + ".svg"))
          << scene << ": " << (*art)[i].path;
  }
}

}  // namespace
