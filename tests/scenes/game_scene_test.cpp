// The game scene "05_Game" as the player first sees it: the shared objects, the start menu on
// screen at the home station, and the play button that sends the camera to the tower.
#include <gtest/gtest.h>

#include "app/event_types.hpp"
#include "app/scene_names.hpp"
#include "audio/background_music_view.hpp"
#include "audio/random_sound.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input_event.hpp"
#include "engine/render/button.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "play/brick.hpp"
#include "play/dispenser_view.hpp"
#include "scenes/game/game_scene.hpp"
#include "screens/mb_gate_view.hpp"
#include "support/game_harness.hpp"

namespace {

namespace names = game::SceneNames;

/// Skips the intro; the start menu is about to pop in.
void skipIntro(test::GameHarness& h) {
  h.frames(3);
  const auto skip = h.app().locate("SkipButton");
  ASSERT_TRUE(skip);
  h.app().feed(engine::mouseDown(*skip));
  h.app().feed(engine::mouseUp(*skip));
  ASSERT_TRUE(h.runUntil([&] { return !h.loaded(names::Intro); }, 2));
}

class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(skipIntro(h));
    h.seconds(1.5);  // the menu's pop-in animations
  }
  engine::GameObject* find(const char* name) { return h.world().find(name); }
  /// The settings are for grown-ups: the gate comes first; this answers it rightly.
  void answerGate() {
    h.frames(2);
    auto* gate = find("ParentalGate")->getComponent<game::MarrowbyUtils::MBGateView>();
    ASSERT_TRUE(gate && gate->IsShown()) << "the grown-ups' gate comes first";
    EXPECT_FALSE(h.loaded(names::Settings));
    press(("Digit" + gate->_correctResult).c_str());
  }
  void press(const char* name) {
    const auto at = h.app().locate(name);
    ASSERT_TRUE(at) << name;
    h.app().feed(engine::mouseDown(*at));
    h.app().feed(engine::mouseUp(*at));
  }

  test::GameHarness h;
};

TEST_F(GameSceneTest, SharedObjectsExist) {
  ASSERT_TRUE(h.loaded(names::Game));
  for (const char* name : {"GameRoot", "CameraRig", "MainCamera", "PlayArea", "GameCanvas", "MenuUI", "StartView"})
    EXPECT_NE(find(name), nullptr) << name;
  engine::Camera* camera = engine::Camera::main(h.world());
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject().name(), "MainCamera");
  EXPECT_FLOAT_EQ(camera->orthographicSize, 13);
  EXPECT_EQ(find("GamePlayUI"), nullptr) << "the in-run interface waits, hidden, for a run";
}

TEST_F(GameSceneTest, MenuButtonsAreOnScreen) {
  for (const char* name : {"PlayButton", "SettingsButton", "RewardsButton", "MoreAppsButton", "SoundButton"}) {
    const auto at = h.app().locate(name);
    ASSERT_TRUE(at) << name;
    EXPECT_TRUE(at->x > 0 && at->x < 720 && at->y > 0 && at->y < 1280) << name << " at " << at->x << ", " << at->y;
  }
}

TEST_F(GameSceneTest, PlaySendsTheCameraToThePlayStation) {
  engine::GameObject* rig = find("CameraRig");
  ASSERT_NE(rig, nullptr);
  const float home = rig->transform().position().x;
  press("PlayButton");
  h.seconds(2.2);  // 0.6 s wait and the 1.3 s trip
  EXPECT_NE(rig->transform().position().x, home);
  EXPECT_FLOAT_EQ(rig->transform().position().x, find("PlayStation")->transform().position().x);
  EXPECT_EQ(find("PlayButton"), nullptr) << "the menu is hidden during the run";
  EXPECT_EQ(h.count("Start_Game"), 1);
}

TEST_F(GameSceneTest, TheHomeChildStandsInViewAtLaunchAndAfterComingHomeFromARun) {
  // The child is placed on the home view wherever the real camera is on its way, and its rise
  // must not be cut short by the camera reset that stops tweens when the player comes home.
  auto expectChildInView = [&](const char* when) {
    h.frames(2);
    engine::GameObject* child = find("HomeBoy") ? find("HomeBoy") : find("HomeGirl");
    ASSERT_NE(child, nullptr) << when;
    const engine::Vec3 v = engine::Camera::main(h.world())->worldToViewportPoint(child->transform().position());
    EXPECT_TRUE(v.x > 0.5f && v.x < 0.9f && v.y > 0 && v.y < 0.2f) << when << ": feet at " << v.x << ", " << v.y;
    EXPECT_NE(child->getComponent<engine::Animator>(), nullptr) << when;
  };
  expectChildInView("at launch");
  press("PlayButton");
  h.seconds(3);
  h.dispatch(game::EventTypes::Home);
  h.seconds(3);
  expectChildInView("after Home");
}

TEST_F(GameSceneTest, SettingsOpenBehindTheGateAndBackReturnsToTheMenu) {
  press("SettingsButton");
  answerGate();
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Settings) && !h.loaded(names::Game); }, 1));
  h.seconds(1.2);  // the page's buttons pop in
  press("BackButton");
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Game) && !h.loaded(names::Settings); }, 1));
  h.seconds(1.5);
  EXPECT_TRUE(h.app().locate("PlayButton"));
}

TEST_F(GameSceneTest, EveryPageTheMenuOpensGoesBackOnTheBackKey) {
  const std::pair<const char*, const char*> pages[] = {{"SettingsButton", names::Settings},
                                                       {"RewardsButton", names::Rewards}};
  for (const auto& [button, page] : pages) {
    const char* scene = page;  // a lambda may not capture a structured binding under clang 14
    press(button);
    if (scene == std::string(names::Settings)) answerGate();
    ASSERT_TRUE(h.runUntil([&] { return h.loaded(scene) && !h.loaded(names::Game); }, 1)) << scene;
    h.frames(2);
    h.app().feed(engine::KeyDown{engine::Key::Escape});
    ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Game) && !h.loaded(scene); }, 1)) << scene;
    h.app().feed(engine::KeyUp{engine::Key::Escape});
    h.seconds(1.5);  // the menu pops in again
    EXPECT_TRUE(h.app().locate("PlayButton")) << scene;
  }
}

// A stinky first brick lands low: the tower's top minus a little lies below the bottom edge of
// the view, and a villain rising there was half hidden and counted as gone at once.
TEST_F(GameSceneTest, AVillainOverTheLowestTowerStandsWholeInViewAndStays) {
  press("PlayButton");
  ASSERT_TRUE(h.runUntil([&] { return h.count("Start_Game") == 1; }, 5));
  h.dispatch(game::EventTypes::TriggerVillain, engine::Vec2{1.1f, -1.2f});  // a first brick's landing
  h.seconds(3);
  EXPECT_EQ(h.count(game::EventTypes::BabyGamePaused), 0);
  int present = 0;
  for (const char* name : {"worker", "mrHummer"}) {
    engine::GameObject* villain = find(name);
    if (!villain || !villain->activeInHierarchy()) continue;
    ++present;
    const engine::Vec3 feet = engine::Camera::main(h.world())->worldToViewportPoint(villain->transform().position());
    EXPECT_TRUE(feet.y > 0 && feet.y < 0.5f) << name << " feet at " << feet.y;
  }
  EXPECT_EQ(present, 1);
}

// The hearts and the score panel cover the top of the screen: a brick made behind them arrived
// unseen for its first second.
TEST_F(GameSceneTest, ANewBrickComesIntoViewBelowTheTopPanels) {
  press("PlayButton");
  ASSERT_TRUE(h.runUntil([&] { return h.count("Start_Game") == 1; }, 5));
  h.seconds(1.2);  // the camera has come to rest over the tower
  auto* dispenser = find("Dispenser")->getComponent<game::DispenserView>();
  ASSERT_TRUE(dispenser && dispenser->brick);
  const game::Brick& brick = *dispenser->brick;
  const float top = brick.transform().position().y + brick.brickSprite->bounds().extents.y;
  const engine::Vec3 v = engine::Camera::main(h.world())->worldToViewportPoint({0, top, 0});
  EXPECT_LT(v.y, 1 - scenes::kTopPanelsBottom / 1280.0f) << "the brick's top edge, viewport y";
  EXPECT_GT(v.y, 0.5f);
}

TEST_F(GameSceneTest, TheMainTrackPlaysAfterLaunchAndFollowsTheTower) {
  engine::GameObject* music = find("BackgroundMusic");
  ASSERT_NE(music, nullptr);
  ASSERT_NE(music->getComponent<game::RandomSound>(), nullptr);
  auto* view = music->getComponent<game::BackgroundMusicView>();
  ASSERT_NE(view, nullptr);
  engine::AudioSource* track = view->audioSource();
  ASSERT_NE(track, nullptr);
  ASSERT_TRUE(track->clip());
  EXPECT_EQ(track->clip()->name(), "sounds/music_main");
  EXPECT_GT(track->clip()->length(), 0) << "the shipped track decodes";
  EXPECT_TRUE(track->isPlaying());
  EXPECT_NEAR(track->volume(), 1, 0.01f) << "faded in by now";
  ASSERT_TRUE(view->villainSound);
  EXPECT_FALSE(view->villainSound->isPlaying());

  // The tower's height raises the pitch; the villain brings the danger track.
  h.dispatch(game::EventTypes::UPDATE_SCORE, 100);
  EXPECT_NEAR(track->pitch(), (view->minPitch + view->maxPitch) / 2, 1e-4f);
  h.dispatch(game::EventTypes::TriggerVillain, engine::Vec2{0, 10});
  h.seconds(1.1);
  EXPECT_TRUE(view->villainSound->isPlaying());
  EXPECT_NEAR(view->villainSound->volume(), 1, 0.01f);
  EXPECT_NEAR(track->volume(), 0, 0.01f);
}

// The menu's buttons wait at scale 0 before they pop in: a tap then, anywhere off them, must
// not land on one of them (the sound button, on top, used to take every tap and switch the
// sound off).
TEST(GameSceneMenuPopInTest, TapsBeforeTheButtonsPopInHitNoButton) {
  test::GameHarness h;
  ASSERT_NO_FATAL_FAILURE(skipIntro(h));
  const engine::Vec2 taps[] = {{360, 560}, {80, 1000}, {640, 1180}, {360, 40}};
  for (int frame = 0; frame < 36; ++frame) {  // the first 0.6 s of the menu
    const engine::Vec2 at = taps[frame % 4];
    h.app().feed(engine::mouseDown(at));
    h.app().feed(engine::mouseUp(at));
    h.frames(1);
    // The sound button saves the profile as it toggles.
    ASSERT_EQ(h.profileText().find("\"soundIsOn\":false"), std::string::npos)
        << "a tap at " << at.x << ", " << at.y << " switched the sound off, frame " << frame;
  }
  h.seconds(1.5);
  for (const engine::Vec2& at : taps)  // the points are off every button once they have popped in
    for (engine::GameObject* o = h.app().render().ui().hit(at); o; o = o->parent())
      EXPECT_EQ(o->getComponent<engine::Button>(), nullptr) << o->name() << " at " << at.x << ", " << at.y;
}

}  // namespace
