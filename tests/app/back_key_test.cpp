/*
 * Checks the two ways of asking for the back key, Held and Pressed, and the back button that swaps
 * the settings scene for the start menu. Input is fed by hand and takes effect when frame() steps
 * the world, so each check follows a step. The button's tests cover both a source without a clip,
 * where nothing is waited for, and a real click that must be heard out first.
 */
#include "app/back_key.hpp"

#include <gtest/gtest.h>

#include "app/back_button.hpp"
#include "app/scene_names.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace game {
namespace {

struct BackKeyTest : ::testing::Test {
  engine::World world;
  engine::Input& input = world.addService(std::make_unique<engine::Input>(world.clock()));
  engine::Audio& audio = world.addService(
      std::make_unique<engine::Audio>(world.clock(), world.resources(), engine::AudioConfig{.headless = true}));

  void SetUp() override {
    for (const char* name : {SceneNames::StartMenu, SceneNames::Settings})
      world.scenes().registerScene(name, [](engine::World&, engine::Scene&) {});
    world.scenes().loadNow(SceneNames::Settings);
  }
  void frame() { world.step(1.0f / 60); }
  void press() { input.feed(engine::KeyDown{engine::Key::Escape}); }
  void release() { input.feed(engine::KeyUp{engine::Key::Escape}); }
};

TEST_F(BackKeyTest, HeldFormAnswersOncePerLongPressAndPressedFormEveryPress) {
  // One object per form, so that the latch of one can't change the count of the other.
  BackKey held, pressed;
  int heldCount = 0, pressedCount = 0;
  auto count = [&] {
    heldCount += held.Held(world);
    pressedCount += pressed.Pressed(world);
  };
  press();
  // Pressed adds 1 over these five frames, not 5: it answers the press, not the time the key is
  // down.
  for (int i = 0; i < 5; ++i) frame(), count();  // one long press
  release();
  // Pressed is asked once with the key up, which lets it answer the next press.
  frame(), count();
  press();
  frame(), count();
  EXPECT_EQ(heldCount, 1);  // the latch stays set
  EXPECT_EQ(pressedCount, 2);
}

// A phone's back button, or a quick tap of Escape, can go down and up between two frames: it
// was down in that frame, so both forms answer it.
TEST_F(BackKeyTest, APressAndReleaseWithinOneFrameCountsForBothForms) {
  BackKey held, pressed;
  press();
  release();
  frame();
  EXPECT_TRUE(BackKey::IsDown(world));
  EXPECT_TRUE(held.Held(world));
  EXPECT_TRUE(pressed.Pressed(world));
  frame();
  EXPECT_FALSE(BackKey::IsDown(world)) << "released: the next frame no longer sees it";
}

TEST_F(BackKeyTest, ConditionsGateBothForms) {
  BackKey key;
  press();
  frame();
  EXPECT_FALSE(key.Held(world, false));
  EXPECT_FALSE(key.Pressed(world, false, true));
  // A refused call must not set the latch, or the allowed call below would be refused too, with
  // the key still down.
  EXPECT_FALSE(key.backButtonPressed);
  EXPECT_TRUE(key.Pressed(world, true, true));
  EXPECT_FALSE(key.Pressed(world, true, true));  // latched
}

TEST_F(BackKeyTest, BackButtonWithoutAClipSwapsScenesAtOnce) {
  auto& button = world.createObject("Back").addComponent<BackButton>();
  button.currentScene = SceneNames::Settings;
  button.clickSound = &button.gameObject().addComponent<engine::AudioSource>();  // no clip
  press();
  frame();  // the key is seen and the routine runs; scene changes land at the frame's end
  frame();
  EXPECT_TRUE(world.scenes().isLoaded(SceneNames::StartMenu));
  EXPECT_FALSE(world.scenes().isLoaded(SceneNames::Settings));
}

TEST_F(BackKeyTest, BackButtonWaitsForItsClickToEnd) {
  auto& button = world.createObject("Back").addComponent<BackButton>();
  button.currentScene = SceneNames::Settings;
  auto& click = button.gameObject().addComponent<engine::AudioSource>();
  click.setClip(audio.clip("sounds/click"));
  // An empty clip would leave nothing to wait for, and the checks below would prove nothing.
  ASSERT_FALSE(click.clip()->empty());
  button.clickSound = &click;
  button.OnBack();
  frame();
  EXPECT_TRUE(click.isPlaying());
  EXPECT_FALSE(world.scenes().isLoaded(SceneNames::StartMenu));
  engine::Ref<engine::AudioSource> clickRef = &click;  // goes with the settings scene
  int frames = 1;
  // At most 120 frames, two seconds: a swap that never comes fails the check below instead of
  // looping for ever.
  for (; frames < 120 && !world.scenes().isLoaded(SceneNames::StartMenu); ++frames) {
    EXPECT_TRUE(clickRef && clickRef->isPlaying()) << "swapped before the click ended";
    frame();
  }
  EXPECT_TRUE(world.scenes().isLoaded(SceneNames::StartMenu));
  // The count starts at 1 for the frame stepped above, so more than 2 means the click held the
  // swap back for at least two more.
  EXPECT_GT(frames, 2);
}

}  // namespace
}  // namespace game
