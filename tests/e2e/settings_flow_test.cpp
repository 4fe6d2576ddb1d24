// The grown-ups' corner end to end on the real game: the settings reached through the gate, every
// language picked in turn, the sound switched off and on, a reset that makes the next launch a
// first launch; the more-apps and friends pages opened and closed, and their links behind the
// gate.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/event_types.hpp"
#include "app/scene_names.hpp"
#include "engine/app/platform.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "locale/language.hpp"
#include "screens/mb_gate_view.hpp"
#include "support/game_harness.hpp"
#include "support/menu_steps.hpp"

    namespace {

  namespace events = game::EventTypes;
  namespace names = game::SceneNames;

  // Each test gets a temporary data folder of its own and a game on it that has already been taken
  // to the start menu. The helpers act on whichever game h holds at the moment, and relaunch swaps
  // that game while the folder stays, so what a test reads after a relaunch can only have come
  // from the stored files.
  class SettingsFlowTest : public ::testing::Test {
   protected:
    void SetUp() override {
      // mkdtemp replaces the six X in place with a unique ending, so the path has to be a writable
      // string that ends in them.
      std::string pattern = (std::filesystem::temp_directory_path() / "bt-settings-XXXXXX").string();
      dataDir_ = mkdtemp(pattern.data());
      h = std::make_unique<test::GameHarness>(test::HarnessOptions{.dataDir = dataDir_});
      toMenu(*h);
    }
    void TearDown() override {
      // The game goes before its folder, so the folder is not deleted under an app that is still
      // running.
      h.reset();
      std::filesystem::remove_all(dataDir_);
    }
    /// The app ends and starts again on the same data folder.
    void relaunch(const std::string& systemLanguage) {
      // Without this reset the new game would be built while the old one still lived, because
      // make_unique runs before the assignment destroys the old object, and both would use the
      // same folder.
      h.reset();
      // This stops at the launch itself. A test that needs the menu calls toMenu next; the reset
      // test does not, and looks at the first frames.
      h = std::make_unique<test::GameHarness>(test::HarnessOptions{.language = systemLanguage, .dataDir = dataDir_});
    }

    // A failed ASSERT leaves only this helper, not its caller. When it fails inside SetUp,
    // GoogleTest skips the test body.
    static void toMenu(test::GameHarness& g) {
      g.frames(3);
      press(g, "SkipButton");
      ASSERT_TRUE(g.runUntil([&] { return g.app().locate("PlayButton").has_value(); }, 3));
      g.seconds(1.2);  // the menu's buttons pop in
    }
    // Feeds the press and the release at the same point without stepping a frame, so the caller
    // has to run frames before it looks for the effect. The button must be on screen already, or
    // the test fails with its name.
    static void press(test::GameHarness& g, const std::string& name) {
      const auto at = g.app().locate(name);
      ASSERT_TRUE(at) << name << " is not on screen";
      g.app().feed(engine::mouseDown(*at));
      g.app().feed(engine::mouseUp(*at));
    }
    // Looked up anew on each call, so no pointer is kept across a relaunch, which destroys the
    // world it points into.
    game::MarrowbyUtils::MBGateView* gate() { return test::gateOf(*h); }
    // The test:: is needed: without it the name would find this member itself, which takes one
    // argument.
    void answerGate(bool right) { test::answerGate(*h, right); }
    /// Holds the reset confirmation's button down for `seconds`, then lets go.
    void holdReset(double seconds) {
      const auto at = h->app().locate("ResetHoldButton");
      ASSERT_TRUE(at) << "the reset confirmation is not up";
      h->app().feed(engine::mouseDown(*at));
      // Game time passes between press and release. The tests use 3.1 s as a full hold and 2.5 s
      // as one that is too short.
      h->seconds(seconds);
      h->app().feed(engine::mouseUp(*at));
      h->frames(1);
    }
    // Starts from the menu, where SettingsButton is, and passes the gate with a right answer. It
    // waits for both halves of the change, settings loaded and game scene gone, so later lookups
    // do not meet two screens.
    void openSettings() {
      press(*h, "SettingsButton");
      answerGate(true);
      ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::Settings) && !h->loaded(names::Game); }, 2));
      h->seconds(1);  // the screen's pop-ins
    }
    nlohmann::json profile() const { return nlohmann::json::parse(h->profileText()); }
    // Gives the names of the objects whose label has no text, so a failed comparison with the
    // empty list prints which ones they are. Labels on objects named "Result" may be empty and are
    // left out.
    std::vector<std::string> emptyLabels() {
      std::vector<std::string> out;
      for (engine::Label* l : h->world().findAll<engine::Label>())
        if (l->text.empty() && l->gameObject().name() != "Result") out.push_back(l->gameObject().name());
      return out;
    }
    // Counts the links opened since this game was launched. It does not go back between steps, so
    // a test expects 0, then 1, then 2.
    size_t opened() { return h->world().service<engine::Platform>().openedUrls().size(); }

    std::string dataDir_;
    // Held by pointer so that relaunch can replace the game in the middle of a test. References
    // taken from its world end with it.
    std::unique_ptr<test::GameHarness> h;
  };

  TEST_F(SettingsFlowTest, SettingsStayShutOnAWrongAnswerOrAClose) {
    press(*h, "SettingsButton");
    answerGate(false);
    EXPECT_FALSE(gate()->IsShown());
    // Asking again straight after the wrong answer also shows that the gate can be brought up a
    // second time.
    press(*h, "SettingsButton");
    ASSERT_TRUE(h->runUntil([&] { return gate()->IsShown(); }, 1));
    press(*h, "GateCloseButton");
    // Leaves time for a settings screen that was wrongly on its way to load, before the checks
    // that it did not.
    h->seconds(1);
    EXPECT_TRUE(h->loaded(names::Game));
    EXPECT_FALSE(h->loaded(names::Settings));
    EXPECT_TRUE(h->app().locate("PlayButton")) << "the menu is still there to play";
  }

  TEST_F(SettingsFlowTest, EveryLanguageInTurnIsSavedAndEveryLabelHasAText) {
    const char* codes[] = {"en", "de", "es", "fr", "it", "hu", "nl", "pt", "sv", "tr", "zh", "ru", "ja", "ko"};
    // Each turn starts and ends on the menu. The settings opened in a turn are still in the
    // language picked the turn before, so their label check covers that one, and the menu check at
    // the end covers the new one.
    for (const char* code : codes) {
      SCOPED_TRACE(code);
      openSettings();
      EXPECT_EQ(emptyLabels(), std::vector<std::string>{});
      press(*h, "LanguageDropdown");
      h->frames(2);
      // The count runs on over all turns, so only the step matters: in the third turn, "es", two
      // changes have gone before and the pick makes it 3.
      const int before = h->count(events::CHANGE_LANGUAGE);
      press(*h, std::string("Language_") + code);
      h->frames(1);
      EXPECT_EQ(h->count(events::CHANGE_LANGUAGE), before + 1);
      EXPECT_EQ(profile()["language"], code) << "saved at once";
      EXPECT_TRUE(h->loaded(names::Settings)) << "the click plays before the screen leaves";
      ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::Game) && !h->loaded(names::Settings); }, 2));
      h->seconds(1.2);
      EXPECT_EQ(emptyLabels(), std::vector<std::string>{}) << "start menu";
    }
    // The settings have not yet been seen in the last language, "ko", because each turn only sees
    // them in the language before its own.
    openSettings();
    EXPECT_EQ(emptyLabels(), std::vector<std::string>{});
  }

  TEST_F(SettingsFlowTest, TheLanguagesScreenPicksAndGoesBackToTheSettingsAtOnce) {
    openSettings();
    // Nothing in the game opens it; it is opened here as another screen would.
    h->world().scenes().load(names::Languages, engine::LoadMode::Additive);
    // An additive load leaves the settings in place, so they are unloaded separately, and the wait
    // below asks for both.
    h->world().scenes().unload(names::Settings);
    ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::Languages) && !h->loaded(names::Settings); }, 1));
    h->seconds(1.2);
    EXPECT_EQ(emptyLabels(), std::vector<std::string>{});
    press(*h, "Language_de");
    h->frames(2);
    ASSERT_TRUE(h->loaded(names::Settings));
    EXPECT_FALSE(h->loaded(names::Languages));
    // Being the last event, it shows that the labels were told to refresh after the change of
    // language and that nothing followed.
    EXPECT_EQ(h->events().back().name, events::INIT_LANGUAGES);
    EXPECT_EQ(h->count(events::CHANGE_LANGUAGE), 1);
    // The language in use and the saved one are checked apart, since either could change without
    // the other.
    EXPECT_EQ(game::Language::Of(h->world()).GetCurrent(), "de");
    EXPECT_EQ(profile()["language"], "de") << "the language command saves the choice";

    h->world().scenes().load(names::Languages, engine::LoadMode::Additive);
    h->world().scenes().unload(names::Settings);
    ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::Languages); }, 1));
    h->seconds(1.2);
    press(*h, "BackButton");
    h->frames(2);
    EXPECT_TRUE(h->loaded(names::Settings));
    // Still the one change from the pick of "de" above.
    EXPECT_EQ(h->count(events::CHANGE_LANGUAGE), 1) << "back picks nothing";
  }

  TEST_F(SettingsFlowTest, SoundOffAndOnAgainEndsAsItStarted) {
    openSettings();
    auto& audio = h->world().service<engine::Audio>();
    // The starting volume is asserted first, so that the 0 and the 1 further down are real
    // changes. The reference stays valid because this test does not relaunch.
    ASSERT_EQ(audio.listenerVolume(), 1.0f);
    press(*h, "SoundButton");
    h->frames(2);
    EXPECT_EQ(profile()["soundIsOn"], false);
    EXPECT_EQ(audio.listenerVolume(), 0.0f);
    press(*h, "SoundButton");
    h->frames(2);
    EXPECT_EQ(profile()["soundIsOn"], true);
    EXPECT_EQ(audio.listenerVolume(), 1.0f);
  }

  // Each switch of a kind of sound silences that kind at once and only it, shows it on its button,
  // and is kept by the device across a restart and a profile reset; the child's master switch is
  // not touched.
  TEST_F(SettingsFlowTest, EachSoundSwitchSilencesItsOwnSoundsAndIsKeptAcrossARestartAndAReset) {
    const struct {
      const char* button;
      engine::SoundGroup group;
      const char* offIcon;
    } switches[] = {
        {"MusicSwitch", engine::SoundGroup::Music, "art/ui/buttons/button_music_off"},
        {"EffectsSwitch", engine::SoundGroup::Effects, "art/ui/buttons/button_effects_off"},
        {"VoiceSwitch", engine::SoundGroup::Voice, "art/ui/buttons/button_voice_off"},
    };
    // Fetches the audio service on each call, because the test relaunches twice per turn and a
    // stored reference would point into a destroyed world.
    const auto volume = [&](engine::SoundGroup g) { return h->world().service<engine::Audio>().groupVolume(g); };
    // Needs the settings open, where the button exists. An image without a sprite gives an empty
    // path, which matches none of the icons in the table.
    const auto icon = [&](const char* button) {
      const auto* image = h->world().find(button)->getComponent<engine::UiImage>();
      return image->sprite ? image->sprite.source()->path() : std::string();
    };
    // Only one switch is off at a time: each turn puts its own on again at the end, and the next
    // turn's check that the other groups are at 1 relies on it.
    for (const auto& off : switches) {
      SCOPED_TRACE(off.button);
      openSettings();
      press(*h, off.button);
      h->frames(1);
      // With EffectsSwitch off, for example, this expects music 1, effects 0 and voice 1.
      for (const auto& s : switches) EXPECT_FLOAT_EQ(volume(s.group), s.group == off.group ? 0 : 1) << s.button;
      EXPECT_EQ(icon(off.button), off.offIcon);
      EXPECT_EQ(h->world().service<engine::Audio>().listenerVolume(), 1.0f);

      relaunch("en");
      toMenu(*h);
      EXPECT_FLOAT_EQ(volume(off.group), 0) << "after a restart";
      // Sends the reset event directly, past the hold and the gate, since only what survives it
      // matters here.
      h->dispatch(events::RESET_USER);
      h->frames(2);
      relaunch("en");
      toMenu(*h);
      EXPECT_FLOAT_EQ(volume(off.group), 0) << "after a profile reset";
      openSettings();
      // The button was built anew after the relaunch, so its icon comes from the stored setting
      // and not from the press.
      EXPECT_EQ(icon(off.button), off.offIcon);
      press(*h, off.button);  // on again for the next
      h->frames(1);
      EXPECT_FLOAT_EQ(volume(off.group), 1);
      press(*h, "BackButton");
      ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::Game) && !h->loaded(names::Settings); }, 2));
      h->seconds(1.5);
    }
  }

  TEST_F(SettingsFlowTest, ThePrivacyPolicyOpensOnlyAfterARightAnswer) {
    openSettings();
    press(*h, "PrivacyButton");
    answerGate(false);
    // Neither a wrong answer nor a closed gate may open the link, so the count is still 0 after
    // both attempts.
    press(*h, "PrivacyButton");
    ASSERT_TRUE(h->runUntil([&] { return gate()->IsShown(); }, 1));
    press(*h, "GateCloseButton");
    h->seconds(1);
    EXPECT_EQ(opened(), 0u);
    press(*h, "PrivacyButton");
    answerGate(true);
    ASSERT_EQ(opened(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means the link begins
    // with https.
    EXPECT_EQ(h->world().service<engine::Platform>().openedUrls()[0].rfind("https://", 0), 0u);
    EXPECT_TRUE(h->loaded(names::Settings)) << "the screen stays";
  }

  TEST_F(SettingsFlowTest, BackKeyOnTheGateClosesOnlyTheGate) {
    openSettings();
    press(*h, "PrivacyButton");
    ASSERT_TRUE(h->runUntil([&] { return gate()->IsShown(); }, 1));
    h->app().feed(engine::KeyDown{engine::Key::Escape});
    // The key stays down for several frames after the gate has taken it. A screen that reacted to
    // a held key would leave here as well.
    h->frames(5);
    h->app().feed(engine::KeyUp{engine::Key::Escape});
    h->seconds(1);
    EXPECT_FALSE(gate()->IsShown());
    EXPECT_TRUE(h->loaded(names::Settings));
    EXPECT_EQ(opened(), 0u);
    h->app().feed(engine::KeyDown{engine::Key::Escape});
    h->frames(2);
    h->app().feed(engine::KeyUp{engine::Key::Escape});
    ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::Game) && !h->loaded(names::Settings); }, 2))
        << "a second press leaves the screen";
  }

  TEST_F(SettingsFlowTest, BackKeyOnTheLanguageListClosesOnlyTheList) {
    openSettings();
    press(*h, "LanguageDropdown");
    h->frames(2);
    ASSERT_TRUE(h->app().locate("Language_de")) << "the list is open";
    // As with the gate, the key is held over several frames, so the settings under the list get
    // the chance to react wrongly.
    h->app().feed(engine::KeyDown{engine::Key::Escape});
    h->frames(5);
    h->app().feed(engine::KeyUp{engine::Key::Escape});
    h->seconds(1);
    EXPECT_FALSE(h->app().locate("Language_de")) << "the list is closed";
    EXPECT_TRUE(h->loaded(names::Settings));
    EXPECT_EQ(h->count(events::CHANGE_LANGUAGE), 0);
    h->app().feed(engine::KeyDown{engine::Key::Escape});
    h->frames(2);
    h->app().feed(engine::KeyUp{engine::Key::Escape});
    ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::Game) && !h->loaded(names::Settings); }, 2))
        << "a second press leaves the screen";
  }

  TEST_F(SettingsFlowTest, ResetAfterTheHoldAndTheGateMakesTheNextLaunchAFirstLaunch) {
    openSettings();
    press(*h, "SoundButton");  // something to lose
    h->frames(2);
    ASSERT_EQ(profile()["soundIsOn"], false);
    press(*h, "ResetButton");
    h->frames(2);
    EXPECT_EQ(h->count(events::RESET_USER), 0) << "a tap only asks";
    holdReset(3.1);
    answerGate(true);
    EXPECT_EQ(h->count(events::RESET_USER), 1);
    EXPECT_TRUE(h->world().service<engine::Platform>().quitRequested());
    // The file is gone while the app still runs, so nothing has written the old profile back after
    // the reset.
    EXPECT_FALSE(std::filesystem::exists(h->profilePath()));

    // The new launch gets French as its system language, so the "fr" found below shows the
    // language was chosen afresh and not carried over.
    relaunch("fr");
    h->frames(3);
    EXPECT_TRUE(std::filesystem::exists(h->profilePath()));
    const auto fresh = profile();
    EXPECT_EQ(fresh["isFirstSessionGamePlay"], true);
    // The sound was off before the reset, so a profile that had survived would fail here.
    EXPECT_EQ(fresh["soundIsOn"], true);
    EXPECT_EQ(fresh["language"], "fr");
    EXPECT_EQ(fresh["sessions"], 0);
  }

  TEST_F(SettingsFlowTest, NothingShortOfTheWholeHoldAndARightAnswerResets) {
    enum class Then { Nothing, Close, TapBeside, BackKey, HoldShort, WrongAnswer, CloseGate };
    struct Case {
      const char* what;
      Then then;
    };
    // All cases share one game and each begins on the menu. The reset count must be 0 after every
    // one, so a single reset also fails the cases after it.
    for (const Case c : {Case{"one tap", Then::Nothing}, Case{"the close button", Then::Close},
                         Case{"a tap beside the window", Then::TapBeside}, Case{"the back key", Then::BackKey},
                         Case{"a hold of 2.5 s", Then::HoldShort}, Case{"a wrong answer", Then::WrongAnswer},
                         Case{"the gate closed", Then::CloseGate}}) {
      SCOPED_TRACE(c.what);
      openSettings();
      press(*h, "ResetButton");
      h->frames(2);
      ASSERT_TRUE(h->app().locate("ResetHoldButton")) << "the confirmation is up";
      switch (c.then) {
        // Longer than a full hold, so waiting with the button up and untouched is shown not to
        // count as holding it.
        case Then::Nothing: h->seconds(5); break;
        case Then::Close: press(*h, "ResetConfirmCloseButton"); break;
        case Then::TapBeside: {
          const engine::Vec2 corner{20, 1260};
          h->app().feed(engine::mouseDown(corner));
          h->app().feed(engine::mouseUp(corner));
          break;
        }
        case Then::BackKey:
          h->app().feed(engine::KeyDown{engine::Key::Escape});
          h->frames(3);
          h->app().feed(engine::KeyUp{engine::Key::Escape});
          break;
        case Then::HoldShort: holdReset(2.5); break;
        case Then::WrongAnswer:
          // The hold is long enough here and in the next case, so the gate is the only thing left
          // that stops the reset.
          holdReset(3.1);
          answerGate(false);
          break;
        case Then::CloseGate:
          holdReset(3.1);
          ASSERT_TRUE(h->runUntil([&] { return gate()->IsShown(); }, 1));
          press(*h, "GateCloseButton");
          break;
      }
      h->seconds(1);
      EXPECT_EQ(h->count(events::RESET_USER), 0);
      EXPECT_TRUE(std::filesystem::exists(h->profilePath()));
      EXPECT_FALSE(h->world().service<engine::Platform>().quitRequested());
      EXPECT_TRUE(h->loaded(names::Settings)) << "the screen stays";
      // After no action or a short hold the confirmation may stay up, so it is not checked for
      // those two and is closed below if it is still there.
      if (c.then != Then::Nothing && c.then != Then::HoldShort) {
        EXPECT_FALSE(h->app().locate("ResetHoldButton")) << "the confirmation is gone";
      }
      // Back to the menu for the next case.
      if (h->app().locate("ResetHoldButton")) press(*h, "ResetConfirmCloseButton");
      h->frames(2);
      press(*h, "BackButton");
      ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::Game) && !h->loaded(names::Settings); }, 2));
      h->seconds(1.2);
    }
  }

  TEST_F(SettingsFlowTest, PagesBesideTheMenuComeHome21SecondsAfterTheirClose) {
    struct Page {
      const char* button;
      const char* close;
    };
    for (const Page page :
         {Page{"MoreAppsButton", "MoreAppsCloseButton"}, Page{"MoreFriendsButton", "CrossPromoCloseButton"}}) {
      SCOPED_TRACE(page.button);
      press(*h, page.button);
      ASSERT_TRUE(h->runUntil([&] { return h->app().locate(page.close).has_value(); }, 4));
      h->seconds(0.8);
      // Earlier pages have sent Home already, so the wait is for one more than the count before
      // this close.
      const int homes = h->count(events::Home);
      const double closedAt = h->app().time();
      press(*h, page.close);
      ASSERT_TRUE(h->runUntil([&] { return h->count(events::Home) > homes; }, 4));
      // Uses the time stamped on the event, not the clock after the wait. A page closed at 10.0
      // has to send Home between 12.05 and 12.15.
      EXPECT_NEAR(h->events().back().time - closedAt, 2.1, 0.05);
      h->seconds(1.2);
      EXPECT_TRUE(h->app().locate("PlayButton")) << "home again";
    }
  }

  TEST_F(SettingsFlowTest, BackKeyOnThePromotionGateClosesOnlyTheGate) {
    press(*h, "MoreAppsButton");
    ASSERT_TRUE(h->runUntil([&] { return h->app().locate("PromoButton").has_value(); }, 4));
    h->seconds(1);
    press(*h, "PromoButton");
    h->frames(2);
    // The promotion button's gate is an object that exists only while it is up, so it is looked
    // for by name and not through gate().
    ASSERT_NE(h->world().find("GateCanvas"), nullptr);
    const int homes = h->count(events::Home);
    h->app().feed(engine::KeyDown{engine::Key::Escape});
    h->frames(1);
    h->app().feed(engine::KeyUp{engine::Key::Escape});
    // Longer than the 2.1 s a closed page takes to send Home, so a page closed by the same key
    // press would show up in the count.
    h->seconds(3);
    EXPECT_EQ(h->world().find("GateCanvas"), nullptr);
    EXPECT_EQ(h->count(events::Home), homes) << "the page under the gate stays";
    EXPECT_TRUE(h->app().locate("MoreAppsCloseButton")) << "the page under the gate stays";
    h->app().feed(engine::KeyDown{engine::Key::Escape});
    h->frames(1);
    h->app().feed(engine::KeyUp{engine::Key::Escape});
    EXPECT_TRUE(h->runUntil([&] { return h->count(events::Home) > homes; }, 3)) << "the next press closes the page";
  }

  TEST_F(SettingsFlowTest, AppAndBookLinksOpenOnlyThroughTheGate) {
    press(*h, "MoreAppsButton");
    ASSERT_TRUE(h->runUntil([&] { return h->app().locate("App_app_kite_day").has_value(); }, 4));
    h->seconds(1);
    press(*h, "App_app_kite_day");
    answerGate(false);
    EXPECT_EQ(opened(), 0u);
    press(*h, "App_app_kite_day");
    answerGate(true);
    ASSERT_EQ(opened(), 1u);
    // Links are kept in the order they were opened, so index 0 is this app and index 1 below is
    // the book.
    EXPECT_NE(h->world().service<engine::Platform>().openedUrls()[0].find("kiteday"), std::string::npos);

    // The publisher's own button brings its own gate.
    press(*h, "PromoButton");
    h->frames(2);
    engine::GameObject* own = h->world().find("GateCanvas");
    ASSERT_NE(own, nullptr);
    press(*h, "GateCloseButton");
    h->frames(2);
    EXPECT_EQ(h->world().find("GateCanvas"), nullptr);
    // Closing this gate opened nothing: the one link is still the app's.
    EXPECT_EQ(opened(), 1u);

    // The friends button is on the menu, so the first page has to close and the menu return before
    // the second can open.
    press(*h, "MoreAppsCloseButton");
    ASSERT_TRUE(h->runUntil([&] { return h->app().locate("MoreFriendsButton").has_value(); }, 4));
    h->seconds(1);
    press(*h, "MoreFriendsButton");
    ASSERT_TRUE(h->runUntil([&] { return h->app().locate("Book_book_tower_tales").has_value(); }, 4));
    press(*h, "Book_book_tower_tales");
    answerGate(true);
    ASSERT_EQ(opened(), 2u);
    EXPECT_NE(h->world().service<engine::Platform>().openedUrls()[1].find("tower-tales"), std::string::npos);
  }

}  // namespace
