/*
 * Damages copies of the game's pictures, fonts and sounds and checks that checkMedia names each
 * broken file and its fault. The fixture makes a new copy for every test, so the originals are
 * never touched. A test first spoils files by shortening, emptying or replacing them with named
 * pipes, then collects the report as text lines and compares them in order.
 */
#include "data/media_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/named_pipe.hpp"
#include "support/temp_folder.hpp"

namespace fs = std::filesystem;

namespace {

// A copy of the shipped pictures, fonts and sounds, damaged file by file in the tests.
struct MediaCopy : ::testing::Test {
  test::TempFolder dir{"bt-media"};
  MediaCopy() {
    // The copy has to be recursive because art has subfolders, such as overlays.
    for (const char* folder : {"art", "fonts", "sounds"})
      fs::copy(fs::path(BT_ASSETS_DIR) / folder, dir.path / folder, fs::copy_options::recursive);
  }
  std::vector<std::string> problems() const {
    std::vector<std::string> lines;
    for (const game::DataProblem& p : game::checkMedia(dir.path)) lines.push_back(p.line());
    return lines;
  }
  // The first `percent` of the file: an interrupted copy.
  void cut(const std::string& file, int percent) const {
    // The whole file is read and closed before the same path is opened again with trunc, which
    // throws the old content away.
    std::ifstream in(dir.path / file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::ofstream(dir.path / file, std::ios::binary | std::ios::trunc)
        << bytes.substr(0, bytes.size() * size_t(percent) / 100);
  }
  // Opening with trunc and writing nothing leaves a file of zero bytes.
  void empty(const std::string& file) const { std::ofstream(dir.path / file, std::ios::trunc).flush(); }
  void pipe(const std::string& file) const {
    // A pipe cannot be created under a name that is in use, so the real file goes first.
    fs::remove(dir.path / file);
    ASSERT_TRUE(test::makeNamedPipe(dir.path / file));
  }
};

TEST_F(MediaCopy, TheShippedFilesHaveNoProblems) { EXPECT_EQ(problems(), std::vector<std::string>{}); }

TEST_F(MediaCopy, EachDamagedFileIsNamedWithWhatIsWrong) {
  cut("sounds/music_main.ogg", 99);  // the length libsndfile cannot tell crashed the window
  cut("sounds/click.ogg", 30);
  empty("sounds/pop.ogg");
  pipe("sounds/fanfare.ogg");
  empty("art/icon.svg");
  cut("art/overlays/rope.svg", 50);
  pipe("art/overlays/alert.svg");
  std::vector<std::string> found;
  // Opening a pipe to read normally waits for a writer, and none comes here. The check therefore
  // runs inside this helper, which must see it return.
  EXPECT_TRUE(test::returnsWithoutAWriter(dir.path / "art/overlays/alert.svg", [&] { found = problems(); }));
  // Listed in the order of the report, since entries are compared by position. Each is only the
  // start of a line, which leaves the detail a decoding library adds free to vary.
  const std::vector<std::string> named = {
      "art/icon.svg: the picture cannot be read: ",
      "art/overlays/alert.svg: the picture cannot be read: it is not a regular file",
      "art/overlays/rope.svg: the picture cannot be read: ",
      "sounds/click.ogg: the sound cannot be played",
      "sounds/fanfare.ogg: the sound cannot be played (it is silent in the game): it is not a regular file",
      "sounds/music_main.ogg: the sound cannot be played (it is silent in the game): its length is unknown",
      "sounds/pop.ogg: the sound cannot be played"};
  // Stops the test on a wrong count, so the loop below cannot index past the end of either list.
  ASSERT_EQ(found.size(), named.size()) << ::testing::PrintToString(found);
  for (size_t i = 0; i < named.size(); ++i) EXPECT_EQ(found[i].rfind(named[i], 0), 0u) << found[i];
}

// Both fonts empty: the game showed no text at all and the checker said "no problems".
TEST_F(MediaCopy, FontsThatDoNotOpenAreNamedAndSoIsHavingNone) {
  empty("fonts/DejaVuSans-Bold.ttf");
  pipe("fonts/wqy-microhei.ttc");
  std::vector<std::string> found;
  EXPECT_TRUE(test::returnsWithoutAWriter(dir.path / "fonts/wqy-microhei.ttc", [&] { found = problems(); }));
  // One line for each font, and a third for the folder because no font is left that opens.
  ASSERT_EQ(found.size(), 3u) << ::testing::PrintToString(found);
  EXPECT_EQ(found[0].rfind("fonts/DejaVuSans-Bold.ttf: the font cannot be opened: ", 0), 0u) << found[0];
  EXPECT_EQ(found[1], "fonts/wqy-microhei.ttc: the font cannot be opened: it is not a regular file");
  EXPECT_EQ(found[2], "fonts: no font opens: no text shows");
}

}  // namespace
