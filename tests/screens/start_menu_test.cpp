// The start menu on a small world: the camera trips, the run start, the voice-line rule, the
// home character and the two pages beside the menu.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/event_types.hpp"
#include "app/scene_names.hpp"
#include "app/ui_animation.hpp"
#include "data/config_service.hpp"
#include "data/game_model.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/framework.hpp"
#include "locale/language.hpp"
#include "screens/cross_promo_mediator.hpp"
#include "screens/home_character_mediator.hpp"
#include "screens/more_apps_mediator.hpp"
#include "screens/sound_button_mediator.hpp"
#include "screens/start_mediator.hpp"
#include "support/frame.hpp"
#include "support/shared_objects_context.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;
namespace ET = game::EventTypes;

using testing_support::kFrame;

// Ties each view type to the mediator that drives it. Every boot builds a new context and hands it
// this function, and the context starts before the scene is loaded, so the mappings stand when the
// scene's views appear. The sound button is mapped too, although only its own test creates one.
void mapStartMenu(fw::Context& c) {
  c.mediators().mapView<game::StartView, game::StartMediator>();
  c.mediators().mapView<game::SoundButtonView, game::SoundButtonMediator>();
  c.mediators().mapView<game::CrossPromoView, game::CrossPromoMediator>();
  c.mediators().mapView<game::MoreAppsView, game::MoreAppsMediator>();
  c.mediators().mapView<game::HomeCharacterView, game::HomeCharacterMediator>();
}

/// Counts hide requests (the menu asks every item to hide before the camera leaves).
class HideCounter : public engine::Component, public game::IUIAnimation {
 public:
  // Grows by one per request, so a test can tell a single request from a repeated one.
  int hides = 0;
  void OnShowAnimation() override {}
  void OnHideAnimation() override { ++hides; }
};

// One event as the listener in boot received it, kept in order of arrival so that tests can check
// how often it came and what text it carried.
struct Heard {
  std::string name;
  std::string text;
  double time;
};

// Fixture that plays whole app sessions. Each boot throws away the world and the context and
// builds new ones, while the data folder, the models and the configuration last for the whole
// test. Tests then press the view's buttons or dispatch events, advance the clock and look at the
// rig, the active objects and the recorded events.
class StartMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed and the test's name keep the folders of different tests apart.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("bt_start_menu_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left its folder behind, and a stored voice index or reload
    // flag in it would change the first display.
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    // The three lives that PlayResetsTheRunBeforeTheCameraArrives expects after the reset.
    config_.LoadTable("global", std::string(R"([{"id": "lives", "value": 3}])"));
  }
  void TearDown() override {
    // The context was built on the world and goes first; the folder is deleted last, when neither
    // is left to use it.
    context_.reset();
    world_.reset();
    std::filesystem::remove_all(dataDir_);
  }

  /// A fresh app session: a new world on the same data folder (stored preferences survive).
  void boot(const std::string& language, int reloadPref = 0) {
    // Ends the session before. From here until build has run, the raw pointers below still point
    // into the world that is gone.
    context_.reset();
    world_.reset();
    // build appends to this list, so without clearing it stations[0] to stations[2] would remain
    // the objects of the old world.
    stations.clear();
    heard.clear();
    engine::WorldConfig wc;
    wc.dataFolder = dataDir_.string();
    // Seeds count 1, 2, 3 within a test: each session draws differently, yet a rerun of the test
    // repeats the same draws.
    wc.seed = ++seed_;
    world_ = std::make_unique<engine::World>(wc);
    engine::World& w = *world_;
    // Set before the scene loads, because the first display already depends on it for the voice
    // line and the cross promotion button.
    game::Language::Of(w).SetCurrent(language);
    w.addService(std::make_unique<engine::Input>(w.clock()));
    w.addService(std::make_unique<engine::Audio>(w.clock(), w.resources(), engine::AudioConfig{true}));
    w.addService(std::make_unique<engine::TweensA>(w));
    w.addService(std::make_unique<engine::TweensB>(w));
    // Written ahead of the scene so the view finds it at its first display. Zero writes nothing
    // and leaves whatever the session before has stored.
    if (reloadPref) w.prefs().setInt(game::StartView::RELOAD, reloadPref);
    storage_ = std::make_unique<game::StorageService>(w.dataFolder());
    context_ = std::make_unique<test::SharedObjectsContext>(w, model_, user_, config_, *storage_, mapStartMenu);
    context_->start();
    // Listening starts before the scene loads, so events of the first display are recorded as
    // well; tests that read the list from its beginning clear it first.
    for (const char* name : {ET::START_GAME, ET::CameraStartMotionToTarget, ET::CameraArrivedToTarget, ET::Home})
      context_->dispatcher().addListener(name, this, [this, name](const fw::Event& e) {
        heard.push_back({name, e.data.text(), world_->clock().time});
      });
    w.scenes().registerScene(game::SceneNames::Game, [this](engine::World& world, engine::Scene&) { build(world); });
    // Settings and Rewards are empty: the tests only ask whether they are loaded.
    w.scenes().registerScene(game::SceneNames::Settings, [](engine::World&, engine::Scene&) {});
    w.scenes().registerScene(game::SceneNames::Rewards, [](engine::World&, engine::Scene&) {});
    w.scenes().loadNow(game::SceneNames::Game);
    step();
  }

  // Builds the Game scene in code: rig and camera, three stations, the menu, the home character
  // and the two pages. It refills the fixture's pointers each time the scene loads.
  void build(engine::World& w) {
    GameObject& root = w.createObject("Root");
    rig = &w.createObject("Rig", &root);
    // Starts at the home station, x = -18. Its z of -4 differs from the stations' 0, so a trip
    // that copied z as well would be noticed.
    rig->transform().setPosition({-18, 0, -4});
    GameObject& cam = w.createObject("Camera", rig);
    cam.setTag("MainCamera");
    camera = &cam.addComponent<engine::Camera>();
    camera->orthographicSize = 13;
    // In order: the station of the two pages, home, and play. The play station's y of 2 shows that
    // trips follow the height too.
    const Vec3 at[] = {{-36, 0, 0}, {-18, 0, 0}, {0, 2, 0}};
    for (Vec3 p : at) {
      stations.push_back(&w.createObject("Station", &root));
      stations.back()->transform().setPosition(p);
    }
    menu = &w.createObject("StartMenu", &root);
    item = &w.createObject("Item", menu).addComponent<HideCounter>();
    friends = &w.createObject("MoreFriendsButton", menu);
    // Hangs under the root and not under the menu, so it can stay active after the menu has been
    // switched off.
    blocker = &w.createObject("UiBlocker", &root);

    GameObject& viewObject = w.createObject("StartView", &root);
    view = &viewObject.addComponent<game::StartView>();
    auto& audio = w.service<engine::Audio>();
    // Gets no clip here; the view chooses one of the lines below, and playingLine reads the choice
    // back from this source.
    voice = &viewObject.addComponent<engine::AudioSource>();
    click = &viewObject.addComponent<engine::AudioSource>();
    click->setClip(audio.clip("sounds/click"));
    // The files count from 1 but the list from 0, so index 0 is vo_de_start_1.
    for (int i = 1; i <= 4; ++i) view->startGameVO.push_back(audio.clip("sounds/vo_de_start_" + std::to_string(i)));
    view->audiosource = voice;
    view->clickSound = click;
    view->cameraMotion = rig;
    view->cameraMotionPositions = {stations[0], stations[1], stations[2]};
    view->startMenu = menu;
    view->moreFriendsButton = friends;
    view->uiBlocker = blocker;
    // Lets the play test count the hide request through the item's HideCounter.
    view->animationItems = {&item->gameObject()};

    GameObject& characters = w.createObject("HomeCharacters", &root);
    home = &characters.addComponent<game::HomeCharacterView>();
    home->boy = &w.createObject("Boy", &characters);
    home->girl = &w.createObject("Girl", &characters);

    GameObject& page = w.createObject("MoreAppsPage", &root);
    moreApps = &page.addComponent<game::MoreAppsView>();
    moreApps->UI = &w.createObject("UI", &page);
    moreApps->uIBlocker = blocker;
    moreApps->cameraMotion = rig;
    // Where the trip leads when the page is closed: back home to x = -18, not to the page's own
    // station.
    moreApps->targetPos = stations[1];
    GameObject& promo = w.createObject("CrossPromoPage", &root);
    crossPromo = &promo.addComponent<game::CrossPromoView>();
    crossPromo->PauseBTN = &w.createObject("Close", &promo);
    crossPromo->uIBlocker = blocker;
    crossPromo->cameraMotion = rig;
    crossPromo->targetPos = stations[1];
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world_->step(kFrame);
  }
  // Rounds to whole frames, so a time that divides a hair too low does not lose its last frame.
  void advance(double seconds) { step(int(seconds / kFrame + 0.5)); }
  int count(const std::string& name) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& h : heard) n += h.name == name;
    return n;
  }
  /// Index of the voice line now in the voice source; -1 when none plays.
  int playingLine() const {
    // Checked before the clip, since a clip set on a silent source does not mean that a line is
    // heard.
    if (!voice->isPlaying()) return -1;
    for (size_t i = 0; i < view->startGameVO.size(); ++i)
      if (voice->clip() == view->startGameVO[i]) return int(i);
    // Also reached when the source plays something that is not among the start lines.
    return -1;
  }
  Vec3 rigAt() const { return rig->transform().position(); }
  void dispatch(const char* name, const fw::EventData& data = {}) { context_->dispatcher().dispatch(name, data); }

  std::filesystem::path dataDir_;
  uint64_t seed_ = 0;
  // These three are not renewed by boot, so what one session leaves in them is there in the next.
  game::GameModel model_;
  game::ConfigService config_;
  game::UserState user_;
  // The context uses the storage and the world. Members are destroyed in reverse order, so this
  // order lets the context go first and the world last.
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<game::StorageService> storage_;
  std::unique_ptr<test::SharedObjectsContext> context_;
  std::vector<Heard> heard;

  // The pointers from here on are owned by the world: build sets them, and they hold only while
  // that Game scene is loaded.
  GameObject* rig = nullptr;
  engine::Camera* camera = nullptr;
  std::vector<GameObject*> stations;
  GameObject *menu = nullptr, *friends = nullptr, *blocker = nullptr;
  HideCounter* item = nullptr;
  game::StartView* view = nullptr;
  engine::AudioSource *voice = nullptr, *click = nullptr;
  game::HomeCharacterView* home = nullptr;
  game::MoreAppsView* moreApps = nullptr;
  game::CrossPromoView* crossPromo = nullptr;
};

// Checks both moments at which a line may start, the first display and the return home.
TEST_F(StartMenuTest, VoiceLinesOnlyInGerman) {
  const struct {
    const char* lang;
    bool speaks;
  } cases[] = {{"de", true}, {"en", false}, {"fr", false}, {"ja", false}};
  for (const auto& c : cases) {
    boot(c.lang);
    EXPECT_EQ(playingLine() >= 0, c.speaks) << c.lang << " at first display";
    // Silences the first line; otherwise it could still be playing and pass for the one that Home
    // should start.
    voice->stop();
    dispatch(ET::Home);
    EXPECT_EQ(playingLine() >= 0, c.speaks) << c.lang << " on Home";
  }
}

// The last index is kept in the preferences, so the rule has to hold within a session and from one
// to the next. The five restarts use the same folder but new seeds, and last is carried over from
// the loop before.
TEST_F(StartMenuTest, VoiceLineNeverRepeatsAlsoAcrossRestarts) {
  boot("de");
  int last = playingLine();
  EXPECT_GT(last, 0) << "the absent stored index reads 0, so line 0 cannot come first";
  for (int i = 0; i < 30; ++i) {
    dispatch(ET::Home);
    const int line = playingLine();
    // Needed before the next check: -1, for silence, also differs from the last line and would
    // pass it.
    ASSERT_GE(line, 0);
    EXPECT_NE(line, last);
    last = line;
  }
  for (int restart = 0; restart < 5; ++restart) {
    boot("de");
    const int line = playingLine();
    EXPECT_NE(line, last) << "first line after a restart repeats the last one of the session before";
    // The stored index must be the line being heard, as the next session compares its first draw
    // with it.
    EXPECT_EQ(world_->prefs().getInt(game::StartView::START_VO_INDEX), line);
    last = line;
  }
}

// The blocker is checked as well, because a menu that starts with it active would not match the
// state the button tests begin from.
TEST_F(StartMenuTest, CrossPromotionButtonOnlyInEnglishAndGerman) {
  const struct {
    const char* lang;
    bool shown;
  } cases[] = {{"en", true}, {"de", true}, {"fr", false}, {"zh", false}};
  for (const auto& c : cases) {
    boot(c.lang);
    EXPECT_EQ(friends->activeSelf(), c.shown) << c.lang;
    EXPECT_FALSE(blocker->activeSelf()) << c.lang;
  }
}

// A reset at about 0.6 s and a move of 1.3 s end near 1.9 s. The checks stand close around both
// moments: 0.55 and 0.65 s for the reset, 1.85 and 1.95 s for the arrival.
TEST_F(StartMenuTest, PlayResetsTheRunBeforeTheCameraArrives) {
  boot("en");
  // Values no fresh run has, so that the reset shows in each of them.
  model_.brickLevel = 4;
  model_.currentHight = 17;
  model_.currentLives = 0;
  view->OnStartClicked();
  EXPECT_EQ(item->hides, 1);
  EXPECT_TRUE(blocker->activeSelf());

  advance(0.55);
  EXPECT_EQ(model_.currentHight, 17) << "reset too early";
  advance(0.1);  // 0.65 s after the click
  EXPECT_EQ(model_.brickLevel, 1);
  EXPECT_EQ(model_.currentHight, 0);
  EXPECT_EQ(model_.currentLives, 3);
  EXPECT_EQ(count(ET::START_GAME), 0);

  advance(1.2);  // 1.85 s: the 1.3 s move is not over
  EXPECT_EQ(count(ET::START_GAME), 0);
  EXPECT_TRUE(menu->activeSelf());
  // At 1.95 s the arrival is past: the rig stands at the play station and START_GAME has gone out
  // exactly once.
  advance(0.1);
  EXPECT_EQ(count(ET::START_GAME), 1);
  EXPECT_FLOAT_EQ(rigAt().x, 0);
  EXPECT_FLOAT_EQ(rigAt().y, 2);
  EXPECT_FLOAT_EQ(rigAt().z, -4) << "the rig's z never follows a station";
  EXPECT_FALSE(menu->activeSelf());
  EXPECT_FALSE(blocker->activeSelf());
  EXPECT_FALSE(home->boy->activeSelf() || home->girl->activeSelf()) << "Start_Game sends the character off";
}

// Both buttons lead to x = -36; the text carried by the events decides which page opens. The start
// is announced by 0.75 s and the arrival by 2.1 s after the click.
TEST_F(StartMenuTest, MoreAppsAndMoreFriendsTravelToTheSameStation) {
  for (const std::string target : {"MoreApps", "MoreFriends"}) {
    const struct { const char* target; } c{target.c_str()};
    boot("en");
    // Makes heard[0] the first event after the click.
    heard.clear();
    if (target == "MoreApps") view->OnClickMoreApps();
    else
      view->OnClickMoreFriends();
    EXPECT_TRUE(blocker->activeSelf());
    advance(0.75);
    // Stops the test if the event is absent, since heard[0] below would then read from an empty
    // list.
    ASSERT_EQ(count(ET::CameraStartMotionToTarget), 1) << c.target;
    EXPECT_EQ(heard[0].text, c.target);
    EXPECT_FALSE(menu->activeSelf());
    // Only the page that was asked for may be active; the two share one station and would
    // otherwise show together.
    EXPECT_EQ(moreApps->gameObject().activeSelf(), std::string(c.target) == "MoreApps");
    EXPECT_EQ(crossPromo->gameObject().activeSelf(), std::string(c.target) == "MoreFriends");
    advance(1.35);
    ASSERT_EQ(count(ET::CameraArrivedToTarget), 1) << c.target;
    EXPECT_EQ(heard.back().text, c.target);
    EXPECT_FLOAT_EQ(rigAt().x, -36) << c.target;
    EXPECT_TRUE(blocker->activeSelf()) << "the page takes over; the blocker stays";
    EXPECT_FALSE(home->boy->activeSelf() || home->girl->activeSelf());
  }
}

// The way back is timed from the click on close: no Home at 2.0 s, one at 2.15 s. By then the page
// is gone, and the menu and the home character are back.
TEST_F(StartMenuTest, ClosingTheMoreAppsPageComesHomeAfterTheTrip) {
  boot("en");
  view->OnClickMoreApps();
  // Longer than the 2.1 s in which the trip out arrives, so the page's UI is open before it is
  // closed.
  advance(2.2);
  ASSERT_TRUE(moreApps->UI->activeSelf());
  heard.clear();
  moreApps->OnCloseClicked();
  advance(2.0);
  EXPECT_EQ(count(ET::Home), 0);
  advance(0.15);
  ASSERT_EQ(count(ET::Home), 1);
  EXPECT_FALSE(moreApps->gameObject().activeSelf());
  EXPECT_FALSE(blocker->activeSelf());
  EXPECT_TRUE(menu->activeSelf());
  EXPECT_FLOAT_EQ(rigAt().x, -18);
  EXPECT_TRUE(home->boy->activeSelf() != home->girl->activeSelf()) << "one character waits at home";
}

// No frame is stepped between the event and the checks, so a camera that travelled there would
// still be at x = -18. Two sizes show that the value comes from the view's CameraSize and is not
// fixed at 13.
TEST_F(StartMenuTest, ReloadPlacesTheCameraAtThePlayStationAtOnce) {
  const struct { float cameraSize; } cases[] = {{13}, {15}};
  for (const auto& c : cases) {
    boot("en");
    view->CameraSize = c.cameraSize;
    // Stands for a camera still zoomed out from the run before.
    camera->orthographicSize = 22;
    dispatch(ET::RELOAD_SCENE);
    EXPECT_FLOAT_EQ(rigAt().x, 0);
    EXPECT_FLOAT_EQ(rigAt().y, 2);
    EXPECT_FLOAT_EQ(camera->orthographicSize, c.cameraSize);
    // A tween left on the rig would carry it away again in the frames that follow.
    EXPECT_FALSE(world_->service<engine::TweensB>().isTweening(*rig));
  }
}

// The flag is set before the first display, which must then start at the play station, x = 0, and
// not at home.
TEST_F(StartMenuTest, ReloadPreferenceIsReadOnceAndCleared) {
  boot("en", 1);
  EXPECT_FLOAT_EQ(rigAt().x, 0);
  // The default of -1 tells a stored 0 from a missing entry: the flag has to be written back as 0,
  // not just removed.
  EXPECT_EQ(world_->prefs().getInt(game::StartView::RELOAD, -1), 0);
}

// Each Home shows exactly one of the two and hides the other. Over 40 rounds both have to turn up,
// so a choice made once and kept would fail.
TEST_F(StartMenuTest, HomeChoosesACharacterEachTime) {
  boot("en");
  int boys = 0, girls = 0;
  for (int i = 0; i < 40; ++i) {
    dispatch(ET::Home);
    ASSERT_TRUE(home->selectedCharacter);
    const bool boy = home->selectedCharacter.get() == home->boy.get();
    EXPECT_EQ(home->boy->activeSelf(), boy);
    EXPECT_EQ(home->girl->activeSelf(), !boy);
    (boy ? boys : girls)++;
  }
  EXPECT_GT(boys, 0);
  EXPECT_GT(girls, 0);
  // Arriving at a page sends away whichever character was chosen last.
  dispatch(ET::CameraArrivedToTarget, "MoreApps");
  EXPECT_FALSE(home->boy->activeSelf() || home->girl->activeSelf());
}

// The scene changes only when the click has been heard: one frame after the press Game is still
// loaded, and 0.3 s later the new scene has replaced it.
TEST_F(StartMenuTest, SettingsAndRewardsLeaveOnlyAfterTheClick) {
  for (const std::string scene : {game::SceneNames::Settings, game::SceneNames::Rewards}) {
    const struct { const char* scene; } c{scene.c_str()};
    boot("en");
    if (scene == game::SceneNames::Settings) view->OnSettingsClick();
    else
      view->OnRewardsClick();
    EXPECT_TRUE(click->isPlaying());
    step();
    EXPECT_TRUE(world_->scenes().isLoaded(game::SceneNames::Game)) << "left before the click sound ended";
    advance(0.3);
    // The view and the click source went with the Game scene, so from here only the world is
    // asked.
    EXPECT_TRUE(world_->scenes().isLoaded(c.scene)) << c.scene;
    EXPECT_FALSE(world_->scenes().isLoaded(game::SceneNames::Game)) << c.scene;
  }
}

// One press has to reach three places at once: the user's state, the listener's volume and the
// stored file. The second press brings the first two back to where they began.
TEST_F(StartMenuTest, SoundButtonTwiceEndsAsItStarted) {
  boot("en");
  // The built scene has no sound button, so it is added here; the step lets it settle before the
  // volume is read.
  GameObject& o = world_->createObject("SoundButton");
  auto& sound = o.addComponent<game::SoundButtonView>();
  step();
  auto& audio = world_->service<engine::Audio>();
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 1);
  sound.OnSoundClick();
  EXPECT_FALSE(user_.soundIsOn);
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 0);
  // Read back without stepping a frame, so the press itself must have saved the setting.
  auto saved = game::StorageService::FromJson(storage_->Load());
  ASSERT_TRUE(saved);
  EXPECT_FALSE(saved->soundIsOn);
  sound.OnSoundClick();
  EXPECT_TRUE(user_.soundIsOn);
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 1);
}

}  // namespace
