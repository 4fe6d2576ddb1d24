// The daily time limit on the real game: the seconds played are counted while a child plays
// (not while paused or away from the window, on the day they are played), a run that passes the
// limit is played to its end, and the goodbye comes instead of the next run and at every start
// of the same day; the next day plays again, and a grown-up gets through the gate from the
// goodbye to the parents' corner.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/event_types.hpp"
#include "app/scene_names.hpp"
#include "data/device_settings.hpp"
#include "data/game_model.hpp"
#include "data/singleton.hpp"
#include "engine/app/platform.hpp"
#include "engine/input/input_event.hpp"
#include "engine/scene/world.hpp"
#include "screens/mb_gate_view.hpp"
#include "support/game_harness.hpp"
#include "support/menu_steps.hpp"

namespace {

namespace events = game::EventTypes;
namespace names = game::SceneNames;
using game::DeviceSettings;
using Date = DeviceSettings::Date;

const Date kMonday{std::chrono::year{2027}, std::chrono::month{1}, std::chrono::day{4}};
Date dayAfter(Date d) { return Date{std::chrono::sys_days(d) + std::chrono::days(1)}; }

class TimeLimitFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "bt-limit-XXXXXX").string();
    dataDir_ = mkdtemp(pattern.data());
    std::ofstream(dataDir_ + "/user.json") << test::veteranProfile();
  }
  void TearDown() override {
    h.reset();
    std::filesystem::remove_all(dataDir_);
  }
  /// Starts the game on `today` with this limit and the seconds played on it so far, and skips
  /// the logos.
  void launch(Date today, int limitMinutes = 0, int playedToday = 0) {
    h.reset();
    h = std::make_unique<test::GameHarness>(test::HarnessOptions{.dataDir = dataDir_, .boot = false});
    h->world().service<engine::Platform>().setToday(today);
    DeviceSettings settings = DeviceSettings::Of(h->world());
    settings.setTimeLimitMinutes(limitMinutes);
    settings.addPlayedSeconds(today, playedToday);
    h->boot();
    h->frames(3);
    test::press(*h, "SkipButton");
    ASSERT_TRUE(h->runUntil([&] { return !h->loaded(names::Intro); }, 3));
    h->seconds(1.5);
  }
  int played(Date day) { return DeviceSettings::Of(h->world()).playedSeconds(day); }
  bool atGoodbye() { return h->loaded(names::Goodbye) && !h->loaded(names::Game); }
  void press(const std::string& name) {
    test::press(*h, name);
    h->frames(1);
  }
  /// Ends the run as its last life does, and waits for the game-over screen's next button.
  void loseTheRun() {
    game::Singleton::Of(h->world()).Get<game::GameModel>().currentLives = 1;
    h->dispatch(events::DEDUCT_LIFE);
    ASSERT_EQ(h->count(events::GAME_OVER), 1);
    ASSERT_TRUE(h->runUntil([&] { return h->app().locate("NextButton").has_value(); }, 12));
    h->seconds(2.6);
  }
  /// Rubs the ticket until the result shows, as a child does.
  void rubTheTicket() {
    const engine::Vec2 centre{360, 610};
    h->app().feed(engine::fingerDown(0, centre));
    double t = 0;
    ASSERT_TRUE(h->runUntil(
        [&] {
          t += 1.0 / 60;
          const engine::Vec2 at{centre.x + 175 * float(std::sin(t * 4.8)), centre.y + 120 * float(std::sin(t * 1.5))};
          h->app().feed(engine::fingerMove(0, at));
          return h->world().find("WinLoseText") != nullptr;
        },
        20));
    h->app().feed(engine::fingerUp(0, centre));
    h->seconds(1);
  }

  std::string dataDir_;
  std::unique_ptr<test::GameHarness> h;
};

TEST_F(TimeLimitFlow, SecondsCountOnlyWhileTheGameRunsWithTheFocus) {
  struct Case {
    const char* what;
    bool paused, unfocused;
    int atLeast, atMost;
  };
  for (const Case& c : {Case{"playing", false, false, 20, 21}, Case{"paused", true, false, 0, 0},
                        Case{"window in the background", false, true, 0, 0}}) {
    SCOPED_TRACE(c.what);
    launch(kMonday);
    const int before = played(kMonday);  // the menu counts as it plays too
    if (c.paused) h->world().clock().timeScale = 0;
    if (c.unfocused) h->app().feed(engine::FocusChanged{false});
    h->seconds(21);
    h->world().clock().timeScale = 1;
    EXPECT_GE(played(kMonday) - before, c.atLeast);
    EXPECT_LE(played(kMonday) - before, c.atMost);
  }
}

TEST_F(TimeLimitFlow, AfterMidnightTheSecondsCountForTheNewDay) {
  launch(kMonday);
  h->seconds(11);
  const int monday = played(kMonday);
  EXPECT_GE(monday, 10);
  h->world().service<engine::Platform>().setToday(dayAfter(kMonday));
  h->seconds(11);
  EXPECT_EQ(played(kMonday), monday);
  EXPECT_GE(played(dayAfter(kMonday)), 10);
}

TEST_F(TimeLimitFlow, ARunThatPassesTheLimitIsPlayedToItsEndThenTheGoodbyeComesInsteadOfTheNext) {
  launch(kMonday, 10, 10 * 60 - 8);
  ASSERT_NO_FATAL_FAILURE(test::startRun(*h));
  h->seconds(12);
  EXPECT_TRUE(DeviceSettings::Of(h->world()).timeLimitReached(kMonday)) << "reached during the run";
  EXPECT_TRUE(h->loaded(names::Game)) << "the run goes on";
  EXPECT_FALSE(h->loaded(names::Goodbye));
  const int bricksBefore = h->count(events::BRICK_DROPPED);
  h->seconds(8);
  EXPECT_GT(h->count(events::BRICK_DROPPED), bricksBefore) << "bricks still come";

  ASSERT_NO_FATAL_FAILURE(loseTheRun());
  press("NextButton");
  ASSERT_EQ(h->count(events::SHOW_LOTTERY), 1) << "the lottery as usual";
  ASSERT_NO_FATAL_FAILURE(rubTheTicket());
  press("RestartButton");
  ASSERT_TRUE(h->runUntil([&] { return atGoodbye(); }, 3));
  EXPECT_EQ(h->count(events::RELOAD_SCENE), 0) << "no next run";
  EXPECT_EQ(h->count(events::START_GAME), 1);
}

TEST_F(TimeLimitFlow, PlayOnTheMenuAndRestartOnThePauseScreenLeadToTheGoodbyeOnceTheLimitIsReached) {
  for (const char* way : {"PlayButton", "RestartButton of the pause screen"}) {
    SCOPED_TRACE(way);
    h.reset();  // the last game writes its count as it ends
    std::filesystem::remove(dataDir_ + "/prefs.json");
    launch(kMonday, 10, 10 * 60 - 3);
    if (std::string(way) == "PlayButton") {
      h->seconds(4);
      press("PlayButton");
    } else {
      ASSERT_NO_FATAL_FAILURE(test::startRun(*h));
      h->seconds(4);
      press("PauseButton");
      h->seconds(0.5);
      press("PauseRestartButton");
    }
    ASSERT_TRUE(h->runUntil([&] { return atGoodbye(); }, 3));
    EXPECT_EQ(h->count(events::START_GAME), std::string(way) == "PlayButton" ? 0 : 1);
  }
}

TEST_F(TimeLimitFlow, TheSameDayStartsAtTheGoodbyeAndTheNextDayPlays) {
  launch(kMonday, 20, 20 * 60);
  EXPECT_TRUE(atGoodbye());
  for (const char* control : {"PlayButton", "SettingsButton", "RewardsButton", "PauseButton"})
    EXPECT_FALSE(h->app().locate(control)) << control << " on the goodbye";
  h->app().feed(engine::KeyDown{engine::Key::Escape});
  h->seconds(1);
  h->app().feed(engine::KeyUp{engine::Key::Escape});
  h->seconds(2);
  EXPECT_TRUE(atGoodbye()) << "the back key leads nowhere";

  launch(dayAfter(kMonday), 20);
  EXPECT_TRUE(h->loaded(names::Game));
  ASSERT_NO_FATAL_FAILURE(test::startRun(*h));
}

TEST_F(TimeLimitFlow, AGrownUpLeavesTheGoodbyeThroughTheGateForTheParentsCorner) {
  launch(kMonday, 10, 10 * 60);
  ASSERT_TRUE(atGoodbye());
  for (bool right : {false, true}) {
    press("GrownUpsButton");
    ASSERT_NO_FATAL_FAILURE(test::answerGate(*h, right));
    h->seconds(0.4);
    EXPECT_EQ(h->loaded(names::ParentsCorner), right);
  }
  ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::ParentsCorner) && !h->loaded(names::Goodbye); }, 2));
}

}  // namespace
