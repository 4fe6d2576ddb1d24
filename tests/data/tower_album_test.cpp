// The tower album: the best pictures by height are kept (of two as tall, the newer), each a PNG
// with its facts beside it; damaged or missing files are passed over; a copy for the user goes
// under a name of the album's making and never over a file.
#include "data/tower_album.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/log.hpp"
#include "support/temp_folder.hpp"

namespace fs = std::filesystem;
using game::AlbumPage;
using game::TowerAlbum;

namespace {

// A picture of `w` × `h` pixels that tells its run apart: its first pixel's red is `tag`.
engine::Picture tagged(int tag, int w = 8, int h = 12) {
  engine::Picture p{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, 255)};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) p.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4] = uint8_t(tag);
  return p;
}

std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct AlbumFolder {
  test::TempFolder dir{"bt-album"};
  fs::path album() const { return dir.path / TowerAlbum::kFolder; }
};

TEST(TowerAlbum, KeepsTheBestByHeightAndOfTwoAsTallTheNewer) {
  AlbumFolder f;
  TowerAlbum album(f.dir.path.string());
  // 30 runs: heights 0..14 twice over, so every height but the best few has a tie.
  for (int run = 0; run < 30; ++run) album.Keep(tagged(run), run % 15, 100 + run, "2027-01-03 10:00");
  album.WaitForWrites();

  const std::vector<AlbumPage> pages = album.Pages();
  ASSERT_EQ(pages.size(), TowerAlbum::kKept);
  for (size_t i = 1; i < pages.size(); ++i) {
    EXPECT_GE(pages[i - 1].height, pages[i].height);
    if (pages[i - 1].height == pages[i].height) {
      EXPECT_GT(pages[i - 1].number, pages[i].number);
    }
  }
  // 30 - 24 = 6 go: both pictures of heights 0, 1 and 2.
  EXPECT_EQ(pages.back().height, 3);
  std::set<int> bricks;
  for (const AlbumPage& p : pages) bricks.insert(p.bricks);
  for (int run : {0, 1, 2, 15, 16, 17}) EXPECT_EQ(bricks.count(100 + run), 0u) << run;
  // Each page's picture is its own run's, and nothing else is left in the folder.
  for (const AlbumPage& p : pages) {
    const std::optional<engine::Picture> picture = album.LoadPicture(p);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 8);
    EXPECT_EQ(picture->height, 12);
    EXPECT_EQ(picture->rgba[0], uint8_t(p.bricks - 100));
  }
  size_t files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(f.album())) ++files;
  EXPECT_EQ(files, 2 * TowerAlbum::kKept);
}

TEST(TowerAlbum, AKeptPictureNamesItsRunAndComesBackAfterARestart) {
  AlbumFolder f;
  {
    TowerAlbum album(f.dir.path.string());
    album.Keep(tagged(7), 23, 41, "2027-01-03 11:45");
  }  // going away waits for the write
  TowerAlbum again(f.dir.path.string());
  const std::vector<AlbumPage> pages = again.Pages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].height, 23);
  EXPECT_EQ(pages[0].bricks, 41);
  EXPECT_EQ(pages[0].date, "2027-01-03 11:45");
  EXPECT_EQ(fileText(f.album() / pages[0].factsFile()), R"({"bricks":41,"date":"2027-01-03 11:45","height":23})");
  // A later picture is numbered after every file there, also one whose facts are gone.
  fs::remove(f.album() / pages[0].factsFile());
  again.Keep(tagged(8), 5, 6, "2027-01-03 11:50");
  again.WaitForWrites();
  ASSERT_EQ(again.Pages().size(), 1u);
  EXPECT_EQ(again.Pages()[0].number, pages[0].number + 1);
}

TEST(TowerAlbum, DamagedOrMissingFilesArePassedOverWithAWarning) {
  const struct {
    const char* name;
    const char* facts;      // the facts file's text; null: none
    bool picture;           // whether its PNG is there
    const char* pictureAs;  // the PNG's bytes in place of a good one; null: a good one
  } cases[] = {
      {"facts that are not JSON", "{\"height\": 3,", true, nullptr},
      {"facts that are no object", "[1, 2]", true, nullptr},
      {"no height", R"({"date":"2027-01-03 10:00","bricks":2})", true, nullptr},
      {"a negative height", R"({"date":"2027-01-03 10:00","height":-4,"bricks":2})", true, nullptr},
      {"a height in words", R"({"date":"2027-01-03 10:00","height":"tall","bricks":2})", true, nullptr},
      {"a date that is no date", R"({"date":"../../etc","height":4,"bricks":2})", true, nullptr},
      {"the picture missing", R"({"date":"2027-01-03 10:00","height":4,"bricks":2})", false, nullptr},
      {"the picture no PNG", R"({"date":"2027-01-03 10:00","height":4,"bricks":2})", true, "GIF89a"},
      {"an empty picture", R"({"date":"2027-01-03 10:00","height":4,"bricks":2})", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AlbumFolder f;
    TowerAlbum album(f.dir.path.string());
    album.Keep(tagged(1), 9, 10, "2027-01-03 09:00");  // a good page beside the damaged one
    album.WaitForWrites();
    const std::string good = fileText(f.album() / "tower-000001.png");
    if (c.facts) std::ofstream(f.album() / "tower-000002.json") << c.facts;
    if (c.picture)
      std::ofstream(f.album() / "tower-000002.png", std::ios::binary) << (c.pictureAs ? c.pictureAs : good);
    engine::LogCapture log;
    const std::vector<AlbumPage> pages = album.Pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].number, 1);
    EXPECT_EQ(log.countLevel(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("tower-000002"));
  }
}

TEST(TowerAlbum, APictureDamagedInsideIsNotLoaded) {
  AlbumFolder f;
  TowerAlbum album(f.dir.path.string());
  album.Keep(tagged(1, 64, 64), 9, 10, "2027-01-03 09:00");
  album.WaitForWrites();
  const fs::path png = f.album() / "tower-000001.png";
  const std::string bytes = fileText(png);
  std::ofstream(png, std::ios::binary) << bytes.substr(0, bytes.size() / 2);  // cut short by a crash elsewhere
  const std::vector<AlbumPage> pages = album.Pages();
  ASSERT_EQ(pages.size(), 1u);  // it still starts as a PNG
  engine::LogCapture log;
  EXPECT_FALSE(album.LoadPicture(pages[0]).has_value());
  EXPECT_TRUE(log.contains("damaged"));
}

TEST(TowerAlbum, FileNamesTheAlbumDidNotMakeAreNoPages) {
  const struct {
    const char* file;
    std::optional<long> number;
  } cases[] = {
      {"tower-000012.json", 12},
      {"tower-1.json", 1},
      {"tower-.json", std::nullopt},
      {"tower-12.png", std::nullopt},
      {"tower-1a.json", std::nullopt},
      {"Tower-000012.json", std::nullopt},
      {"tower-000012.json.tmp", std::nullopt},
      {"tower--3.json", std::nullopt},
      {"tower-9999999999999.json", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(TowerAlbum::NumberOf(c.file, ".json"), c.number) << c.file;
}

TEST(TowerAlbum, AnAlbumWithoutAFolderKeepsNothing) {
  TowerAlbum album("");
  album.Keep(tagged(1), 3, 4);
  album.WaitForWrites();
  EXPECT_TRUE(album.Pages().empty());
  AlbumFolder f;
  TowerAlbum some(f.dir.path.string());
  some.Keep(engine::Picture{}, 3, 4);
  some.WaitForWrites();
  EXPECT_TRUE(some.Pages().empty());
}

TEST(TowerAlbum, ACopyForTheUserTakesAFreeNameOfTheAlbumsMaking) {
  AlbumFolder f;
  TowerAlbum album(f.dir.path.string());
  album.Keep(tagged(3), 23, 41, "2027-01-03 11:45");
  album.WaitForWrites();
  const AlbumPage page = album.Pages().at(0);
  const fs::path pictures = f.dir.path / "Pictures";  // made when missing
  const std::string original = fileText(f.album() / page.pictureFile());

  const std::string first = album.SaveCopy(page, pictures.string());
  EXPECT_EQ(first, (pictures / "brick-tower-202701031145-height-23.png").string());
  EXPECT_EQ(fileText(first), original);
  // A file of that name is never written over: the next name is taken, and so on.
  std::ofstream(pictures / "brick-tower-202701031145-height-23-2.png") << "someone else's";
  const std::string second = album.SaveCopy(page, pictures.string());
  EXPECT_EQ(second, (pictures / "brick-tower-202701031145-height-23-3.png").string());
  EXPECT_EQ(fileText(pictures / "brick-tower-202701031145-height-23.png"), original);
  EXPECT_EQ(fileText(pictures / "brick-tower-202701031145-height-23-2.png"), "someone else's");

  engine::LogCapture log;
  EXPECT_EQ(album.SaveCopy(page, ""), "");
  fs::remove(f.album() / page.pictureFile());
  EXPECT_EQ(album.SaveCopy(page, pictures.string()), "");
}

}  // namespace
