// The tower album end to end on the real game: a run's game-over zoom keeps the picture of the
// whole tower; the rewards tower opens the album, which shows the best picture first with its
// facts, leafs, saves a picture only through a right answer of the grown-ups' gate, and goes
// back to the rewards tower.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/event_types.hpp"
#include "app/scene_names.hpp"
#include "bot/play_bot.hpp"
#include "data/game_model.hpp"
#include "data/singleton.hpp"
#include "data/tower_album.hpp"
#include "engine/input/input_event.hpp"
#include "engine/text/label.hpp"
#include "framework/context.hpp"
#include "rewards/album_view.hpp"
#include "screens/mb_gate_view.hpp"
#include "support/menu_steps.hpp"

namespace {

namespace events = game::EventTypes;
namespace names = game::SceneNames;
namespace fs = std::filesystem;
using test::press;

// Hands out the album registered in the running game's injector, so a test waits on and reads the
// same object the game uses, not a second one over the same folder.
game::TowerAlbum& albumOf(test::GameHarness& h) {
  game::TowerAlbum* album = h.context()->injector().find<game::TowerAlbum>();
  EXPECT_NE(album, nullptr);
  return *album;
}

TEST(AlbumRun, TheGameOverZoomKeepsThePictureOfTheWholeTower) {
  test::GameHarness h({.seed = 7});
  h.frames(3);
  bot::attachBot(h.app());
  ASSERT_TRUE(h.runUntil([&] { return h.count(events::GAMEOVER_ANIMATION_FINISHED) == 1; }, 1500));
  // The model is bound by reference and read after the zoom, so the page's height and bricks are
  // compared with what the run ended on.
  const game::GameModel& run = *h.singleton().Share<game::GameModel>();

  game::TowerAlbum& album = albumOf(h);
  // Keep leaves the file writing to finish later; without this wait Pages could read the folder
  // before the picture and its facts are there.
  album.WaitForWrites();
  const std::vector<game::AlbumPage> pages = album.Pages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].height, run.currentHight);
  EXPECT_EQ(pages[0].bricks, run.brickCount);
  EXPECT_GT(pages[0].height, 0);
  const std::optional<engine::Picture> picture = album.LoadPicture(pages[0]);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 360);
  EXPECT_EQ(picture->height, 640);
  // The tower and its landscape, not one colour (no clear texture, no blank sky alone).
  std::set<uint32_t> colours;
  // Looks at every seventh pixel, four bytes each: 360 × 640 = 230400 pixels give 32915 samples.
  // The i + 3 bound keeps a whole pixel inside the buffer. Red, green and blue are packed into one
  // number, so 255, 128, 0 counts as 0xFF8000, and alpha is left out.
  for (size_t i = 0; i + 3 < picture->rgba.size(); i += 4 * 7)
    colours.insert(uint32_t(picture->rgba[i]) << 16 | uint32_t(picture->rgba[i + 1]) << 8 | picture->rgba[i + 2]);
  EXPECT_GT(colours.size(), 50u);
  EXPECT_EQ(picture->rgba[3], 255) << "the picture is opaque";
}

class AlbumPageTest : public ::testing::Test {
 protected:
  // The harness is made without booting because the profile and the pictures must be on disk
  // before the game starts; boot comes only after both are written.
  void SetUp() override {
    h = std::make_unique<test::GameHarness>(test::HarnessOptions{.boot = false});
    std::ofstream(h->profilePath()) << test::veteranProfile();
    {
      // The inner scope matters: the album's destructor waits for its writes, so all three
      // pictures are complete before boot.
      game::TowerAlbum album(h->dataDir());
      const std::initializer_list<int> heights = {12, 31, 7};
      int n = 0;
      for (int height : heights) {
        // n goes up here, before the date below uses it. Heights 12, 31 and 7 thus get the fill
        // bytes 40, 100 and 160 and the days 01, 02 and 03, so neither the oldest nor the newest
        // picture is the tallest.
        engine::Picture p{8, 8, std::vector<uint8_t>(8 * 8 * 4, uint8_t(40 + 60 * n++))};
        album.Keep(p, height, height + 2, "2027-01-0" + std::to_string(n) + " 10:00");
      }
    }
    h->boot();
    test::skipToMenu(*h);
  }
  // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // as well. The half second lets the rewards screen settle before its button is pressed.
  void openAlbum() {
    press(*h, "RewardsButton");
    ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::Rewards) && h->app().locate("AlbumButton"); }, 5));
    h->seconds(0.5);
    press(*h, "AlbumButton");
    ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::Album) && !h->loaded(names::Rewards); }, 5));
    h->frames(2);
  }
  game::AlbumView* view() {
    auto all = h->world().findAll<game::AlbumView>();
    return all.empty() ? nullptr : all.front();
  }
  std::string textOf(const char* object) {
    engine::GameObject* o = h->world().find(object);
    engine::Label* label = o ? o->getComponent<engine::Label>() : nullptr;
    return label ? label->text : "<none>";
  }
  game::MarrowbyUtils::MBGateView* gate() { return test::gateOf(*h); }
  void answerGate(bool right) { test::answerGate(*h, right); }
  fs::path pictures() const { return fs::path(h->dataDir()) / "pictures"; }
  // The error code makes a folder that does not exist yet count as 0 instead of throwing, which is
  // the state before the first save.
  size_t savedCount() const {
    std::error_code ec;
    size_t n = 0;
    for (fs::directory_iterator it(pictures(), ec), end; !ec && it != end; it.increment(ec)) ++n;
    return n;
  }
  std::unique_ptr<test::GameHarness> h;
};

TEST_F(AlbumPageTest, ShowsTheTallestFirstAndLeafsThroughTheRestInOrder) {
  ASSERT_NO_FATAL_FAILURE(openAlbum());
  ASSERT_NE(view(), nullptr);
  ASSERT_EQ(view()->Pages().size(), 3u);
  const struct {
    const char* press;  // null: as it opens
    int index;
    const char* height;
    const char* date;
  } steps[] = {
      {nullptr, 0, "Height: 31", "2027-01-02 10:00"},         {"AlbumNext", 1, "Height: 12", "2027-01-01 10:00"},
      {"AlbumNext", 2, "Height: 7", "2027-01-03 10:00"},      {"AlbumPrevious", 1, "Height: 12", "2027-01-01 10:00"},
      {"AlbumPrevious", 0, "Height: 31", "2027-01-02 10:00"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.press ? s.press : "opened");
    if (s.press) {
      press(*h, s.press);
      h->frames(2);
    }
    EXPECT_EQ(view()->Index(), s.index);
    EXPECT_EQ(textOf("AlbumHeight"), s.height);
    EXPECT_EQ(textOf("AlbumDate"), s.date);
    EXPECT_TRUE(view()->picture && view()->picture->sprite) << "the picture is shown";
    // No arrow past either end.
    EXPECT_EQ(h->app().locate("AlbumPrevious").has_value(), s.index > 0);
    EXPECT_EQ(h->app().locate("AlbumNext").has_value(), s.index < 2);
  }
  // The steps end back on the first page, whose picture was kept with height + 2 bricks: 31 + 2 =
  // 33.
  EXPECT_EQ(textOf("AlbumBricks"), "Bricks: 33");

  h->app().feed(engine::KeyDown{engine::Key::Escape});
  ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::Rewards) && !h->loaded(names::Album); }, 5));
}

TEST_F(AlbumPageTest, SavesThePictureOnlyAfterARightAnswerOfTheGate) {
  ASSERT_NO_FATAL_FAILURE(openAlbum());
  press(*h, "AlbumSaveButton");
  answerGate(false);
  EXPECT_EQ(savedCount(), 0u);
  press(*h, "AlbumSaveButton");
  // The gate must be up before its close button is pressed; closing it has to count as no answer,
  // so nothing is saved.
  ASSERT_TRUE(h->runUntil([&] { return gate()->IsShown(); }, 1));
  press(*h, "GateCloseButton");
  h->seconds(0.6);
  EXPECT_EQ(savedCount(), 0u);
  // The back key while the gate is up closes the gate, not the album.
  press(*h, "AlbumSaveButton");
  ASSERT_TRUE(h->runUntil([&] { return gate()->IsShown(); }, 1));
  h->app().feed(engine::KeyDown{engine::Key::Escape});
  h->frames(2);
  h->app().feed(engine::KeyUp{engine::Key::Escape});
  h->seconds(0.5);
  EXPECT_TRUE(h->loaded(names::Album));
  EXPECT_EQ(savedCount(), 0u);

  // The same button still works after a wrong answer, a close and a back key.
  press(*h, "AlbumSaveButton");
  answerGate(true);
  // The name comes from the facts of the page shown: 2027-01-02 10:00 without its punctuation,
  // then height 31.
  const fs::path saved = pictures() / "brick-tower-202701021000-height-31.png";
  EXPECT_EQ(savedCount(), 1u);
  EXPECT_TRUE(fs::is_regular_file(saved));
  EXPECT_EQ(textOf("AlbumSaved"), "Saved: " + saved.string());
}

// This harness gets the same kind of profile but no pictures, so the rewards tower still offers
// the album button and the album opens on its empty line.
TEST(AlbumEmpty, AnEmptyAlbumSaysSoAndOffersNothingToLeafOrSave) {
  test::ProfiledHarness p(test::veteranProfile());
  test::GameHarness& h = p.h;
  test::skipToMenu(h);
  press(h, "RewardsButton");
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Rewards) && h.app().locate("AlbumButton"); }, 5));
  h.seconds(0.5);
  press(h, "AlbumButton");
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Album); }, 5));
  h.frames(2);
  const engine::GameObject* line = h.world().find("AlbumEmpty");
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->activeInHierarchy());
  // Locating by name is how the tests find something to press, so no value means the player has
  // nothing there to press either.
  for (const char* gone : {"AlbumNext", "AlbumPrevious", "AlbumSaveButton", "AlbumPicture"})
    EXPECT_FALSE(h.app().locate(gone).has_value()) << gone;
  press(h, "BackButton");
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Rewards) && !h.loaded(names::Album); }, 5));
}

}  // namespace
