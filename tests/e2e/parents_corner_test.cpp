// The parents' corner on the real game: reached from the settings, its choices stored in the
// device settings as they are pressed, its play time read from them, and left by its back button
// or the back key for the settings. The choices outlive a restart and a profile reset.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/event_types.hpp"
#include "app/scene_names.hpp"
#include "data/calm_mode.hpp"
#include "data/device_settings.hpp"
#include "engine/animation/particle_system.hpp"
#include "engine/audio/audio.hpp"
#include "engine/app/platform.hpp"
#include "engine/input/input_event.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/label.hpp"
#include "locale/language.hpp"
#include "screens/mb_gate_view.hpp"
#include "screens/parents_corner_view.hpp"
#include "support/game_harness.hpp"
#include "support/menu_steps.hpp"

namespace {

namespace names = game::SceneNames;
using game::DeviceSettings;
using game::ParentsCornerView;

// A fixed day, so the play time cases give the same result whatever day the tests run on. It
// stands three days into a year, so the days counted back from it cross into December 2026.
const DeviceSettings::Date kSunday{std::chrono::year{2027}, std::chrono::month{1}, std::chrono::day{3}};

// Each test gets its own empty data folder, and the app may be started several times on it. Only
// the folder lasts from one launch to the next, so whatever a test still finds after launch() was
// read back from disk. The open helpers start from the menu, where launch() ends.
class ParentsCornerFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the six X's, so the pattern has to be a string of
    // our own that it may change.
    std::string pattern = (std::filesystem::temp_directory_path() / "bt-corner-XXXXXX").string();
    dataDir_ = mkdtemp(pattern.data());
    launch();
  }
  void TearDown() override {
    // The app goes before its folder, so that it never runs on files already removed.
    h.reset();
    std::filesystem::remove_all(dataDir_);
  }
  /// The app starts (again) on the same data folder, on a Sunday, and shows its menu.
  void launch() {
    // The old app is ended before the new one is made. With the assignment alone, the new one
    // would start while the old was still alive on the same folder.
    h.reset();
    h = std::make_unique<test::GameHarness>(test::HarnessOptions{.dataDir = dataDir_});
    // Set on each launch, since the new harness comes with a world and services of its own.
    h->world().service<engine::Platform>().setToday(kSunday);
    test::skipToMenu(*h);
  }
  // Asked of the current world on each call, so it holds good after a launch() has replaced the
  // harness.
  DeviceSettings settings() { return DeviceSettings::Of(h->world()); }

  void openSettings() {
    test::press(*h, "SettingsButton");
    auto* gate = h->world().find("ParentalGate")->getComponent<game::MarrowbyUtils::MBGateView>();
    ASSERT_TRUE(h->runUntil([&] { return gate->IsShown(); }, 1));
    // Presses a single key, so this works only while the answer has one digit. With the stronger
    // gate on, the digits must be pressed one by one, as the last test does.
    test::press(*h, "Digit" + gate->_correctResult);
    // Waits for the old page to be gone as well as the new one to be there. Pages share button
    // names, such as BackButton, and a press should find only the one meant.
    ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::Settings) && !h->loaded(names::Game); }, 2));
    h->seconds(1);
  }
  void openCorner() {
    openSettings();
    test::press(*h, "ParentsCornerButton");
    ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::ParentsCorner) && !h->loaded(names::Settings); }, 2));
    h->seconds(1);
  }
  ParentsCornerView& corner() { return *h->world().findAll<ParentsCornerView>().front(); }
  std::string text(const std::string& name) {
    engine::GameObject* o = h->world().find(name);
    engine::Label* l = o ? o->getComponent<engine::Label>() : nullptr;
    // A missing label gives a text that names it, so the failed comparison tells which one was not
    // found.
    return l ? l->text : "(no label " + name + ")";
  }
  std::string switchState(const std::string& name) {
    engine::GameObject* o = h->world().find(name + "Switch");
    engine::GameObject* caption = o ? o->findChild("Caption") : nullptr;
    return caption ? caption->getComponent<engine::Label>()->text : "(no switch " + name + ")";
  }

  std::string dataDir_;
  std::unique_ptr<test::GameHarness> h;
};

TEST_F(ParentsCornerFlow, ReachedFromTheSettingsAndLeftForThemByTheButtonOrTheBackKey) {
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "back button");
    // Only the first pass comes from the menu; the second starts on the settings, where the first
    // one ended.
    if (!h->loaded(names::Settings)) openSettings();
    test::press(*h, "ParentsCornerButton");
    EXPECT_TRUE(h->loaded(names::Settings)) << "the click is heard before the page goes";
    ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::ParentsCorner) && !h->loaded(names::Settings); }, 2));
    h->seconds(1);
    if (byKey) {
      h->app().feed(engine::KeyDown{engine::Key::Escape});
      h->frames(2);
      h->app().feed(engine::KeyUp{engine::Key::Escape});
    } else {
      test::press(*h, "BackButton");
    }
    ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::Settings) && !h->loaded(names::ParentsCorner); }, 2));
    h->seconds(1);
    // The second waited above gives a press that was heard by both pages time to show itself by
    // leaving the settings too.
    EXPECT_TRUE(h->loaded(names::Settings)) << "one press goes back one page, not on to the menu";
  }
}

TEST_F(ParentsCornerFlow, EachChoiceIsStoredAsItIsPressedAndShown) {
  openCorner();
  for (int minutes : DeviceSettings::kTimeLimitChoices) {
    test::press(*h, "Limit" + std::to_string(minutes));
    h->frames(1);
    EXPECT_EQ(settings().timeLimitMinutes(), minutes);
  }
  // Pairs a switch's name with the getter of its stored value, so that one loop can check them
  // all.
  struct Switch {
    const char* name;
    bool (DeviceSettings::*stored)() const;
  };
  for (const Switch s : {Switch{ParentsCornerView::STRONG_GATE, &DeviceSettings::strongGate},
                         Switch{ParentsCornerView::CALM_MODE, &DeviceSettings::calmMode},
                         Switch{ParentsCornerView::PLAY_WITHOUT_DRAGGING, &DeviceSettings::playWithoutDragging}}) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(switchState(s.name), "Off");
    test::press(*h, std::string(s.name) + "Switch");
    h->frames(1);
    // The inner parentheses are needed: a call binds tighter than .* and would otherwise be
    // applied to s.stored alone.
    EXPECT_TRUE((settings().*s.stored)());
    EXPECT_EQ(switchState(s.name), "On");
    // The second press checks the way back to off as well as the way on.
    test::press(*h, std::string(s.name) + "Switch");
    h->frames(1);
    EXPECT_FALSE((settings().*s.stored)());
    EXPECT_EQ(switchState(s.name), "Off");
  }
}

// Calm mode switched in the corner softens the effects and thins the particles at once, not only
// from the next start.
TEST_F(ParentsCornerFlow, CalmModeTakesHoldAsItIsSwitched) {
  openCorner();
  const auto effects = [&] { return h->world().service<engine::Audio>().groupVolume(engine::SoundGroup::Effects); };
  const auto particles = [&] { return h->world().local<engine::ParticleAmount>().share; };
  // Both start at full, so the calm values below can only come from the switch.
  ASSERT_FLOAT_EQ(effects(), 1);
  ASSERT_FLOAT_EQ(particles(), 1);
  test::press(*h, std::string(ParentsCornerView::CALM_MODE) + "Switch");
  h->frames(1);
  EXPECT_FLOAT_EQ(effects(), game::CalmMode::kCalm.effectsVolume);
  EXPECT_FLOAT_EQ(particles(), game::CalmMode::kCalm.particles);
  test::press(*h, std::string(ParentsCornerView::CALM_MODE) + "Switch");
  h->frames(1);
  EXPECT_FLOAT_EQ(effects(), 1);
  EXPECT_FLOAT_EQ(particles(), 1);
}

TEST_F(ParentsCornerFlow, ThePlayTimeOfTodayAndTheLastSevenDaysIsShownInWholeMinutes) {
  struct Case {
    // Played seconds for today, three days ago and seven days ago, then the texts expected for
    // them.
    int today, earlierThisWeek, lastWeek;
    const char *todayText, *weekText;
  };
  // Part minutes are dropped: 59 s shows 0 min. Seconds are summed before that: 750 + 3150 = 3900
  // s is 65 min, shown as 1 h 5 min, while rounding each day first would give 12 + 52 = 64.
  const Case cases[] = {
      {0, 0, 0, "Today: 0 min", "Last 7 days: 0 min"},
      {59, 0, 900, "Today: 0 min", "Last 7 days: 0 min"},
      {750, 3150, 0, "Today: 12 min", "Last 7 days: 1 h 5 min"},
      {7260, 0, 0, "Today: 2 h 1 min", "Last 7 days: 2 h 1 min"},
  };
  openSettings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.todayText);
    engine::Prefs& prefs = h->world().prefs();
    // Clears the time stored by the case before, which would otherwise be added to this one.
    prefs.deleteKey(DeviceSettings::kPlayTimeKey);
    DeviceSettings s = settings();
    // Counts in sys_days, which carries over months and years: seven days before 3 January 2027 is
    // 27 December 2026.
    const auto daysAgo = [](int n) {
      return DeviceSettings::Date{std::chrono::sys_days(kSunday) - std::chrono::days(n)};
    };
    // Just outside the week, which is today and the six days before it, so the 900 s of the second
    // case must not be counted.
    s.addPlayedSeconds(daysAgo(7), c.lastWeek);
    s.addPlayedSeconds(daysAgo(3), c.earlierThisWeek);
    s.addPlayedSeconds(kSunday, c.today);
    // The times are stored before the corner opens, and each case opens it anew.
    test::press(*h, "ParentsCornerButton");
    ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::ParentsCorner) && !h->loaded(names::Settings); }, 2));
    EXPECT_EQ(text("Today"), c.todayText);
    EXPECT_EQ(text("Week"), c.weekText);
    h->seconds(1);
    test::press(*h, "BackButton");
    ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::Settings) && !h->loaded(names::ParentsCorner); }, 2));
    h->seconds(1);
  }
}

TEST_F(ParentsCornerFlow, TheChoicesOutliveARestartAndAProfileReset) {
  openCorner();
  test::press(*h, "Limit30");
  test::press(*h, std::string(ParentsCornerView::STRONG_GATE) + "Switch");
  test::press(*h, std::string(ParentsCornerView::CALM_MODE) + "Switch");
  h->frames(1);

  launch();
  // Read from the menu, without passing the gate, which now asks for more than one digit.
  EXPECT_EQ(settings().timeLimitMinutes(), 30);
  EXPECT_TRUE(settings().strongGate());

  h->dispatch(game::EventTypes::RESET_USER);  // the settings' "Start over", once confirmed
  EXPECT_TRUE(h->world().service<engine::Platform>().quitRequested());
  launch();
  EXPECT_EQ(settings().timeLimitMinutes(), 30);
  EXPECT_TRUE(settings().strongGate());
  EXPECT_TRUE(settings().calmMode());
  // The one switch never pressed is still off.
  EXPECT_FALSE(settings().playWithoutDragging());
}

TEST_F(ParentsCornerFlow, OnceSwitchedOnTheStrongerGateGuardsTheWayBackIntoTheSettings) {
  openCorner();
  test::press(*h, std::string(ParentsCornerView::STRONG_GATE) + "Switch");
  h->seconds(0.5);
  test::press(*h, "BackButton");
  ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::Settings) && !h->loaded(names::ParentsCorner); }, 2));
  h->seconds(1);
  test::press(*h, "BackButton");
  ASSERT_TRUE(h->runUntil([&] { return h->app().locate("SettingsButton").has_value(); }, 3));
  h->seconds(1);

  test::press(*h, "SettingsButton");
  auto* gate = h->world().find("ParentalGate")->getComponent<game::MarrowbyUtils::MBGateView>();
  ASSERT_TRUE(h->runUntil([&] { return gate->IsShown(); }, 1));
  // A copy, taken before the first key is pressed.
  const std::string answer = gate->_correctResult;
  ASSERT_EQ(answer.size(), 2u) << gate->task->text;
  test::press(*h, "Digit" + answer.substr(0, 1));
  // Long enough for the settings to load if the first digit had been enough.
  h->seconds(1);
  EXPECT_FALSE(h->loaded(names::Settings)) << "one digit of two";
  test::press(*h, "Digit" + answer.substr(1, 1));
  ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::Settings) && !h->loaded(names::Game); }, 2));
}

}  // namespace
