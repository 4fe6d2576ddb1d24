// Leaving a screen: after its click, once, with the two scene changes in the screen's order.
#include "app/screen_exit.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/back_button.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace game {
namespace {

// A world with "screen" loaded and "next" only registered. The builder of "next" notes at build
// time whether "screen" is still there, because once the swap is over both orders leave the same
// scenes loaded.
struct ScreenExitTest : ::testing::Test {
  engine::World world;
  engine::Audio& audio = world.addService(
      std::make_unique<engine::Audio>(world.clock(), world.resources(), engine::AudioConfig{.headless = true}));
  std::vector<std::string> builtWith;  // for each build of "next": whether "screen" was still loaded

  void SetUp() override {
    world.scenes().registerScene("screen", [](engine::World&, engine::Scene&) {});
    world.scenes().registerScene("next", [this](engine::World& w, engine::Scene&) {
      builtWith.push_back(w.scenes().isLoaded("screen") ? "screen still loaded" : "screen gone");
    });
    world.scenes().loadNow("screen");
  }
  void frame() { world.step(1.0f / 60); }
  // The caller chooses the object, so the sound can live on the screen or outlast it.
  engine::AudioSource& clickOn(engine::GameObject& object) {
    auto& click = object.addComponent<engine::AudioSource>();
    click.setClip(audio.clip("sounds/click"));
    return click;
  }
  // Counts by name, since isLoaded can't tell one copy of a scene from two.
  int loadedCount(const std::string& name) {
    int n = 0;
    for (int i = 0; i < world.scenes().sceneCount(); ++i) n += world.scenes().sceneAt(i).name() == name;
    return n;
  }
};

// The exit is a member of the component that leaves, so its state goes when the screen's object is
// destroyed.
struct Screen : engine::Component {
  ScreenExit exit;
};

TEST_F(ScreenExitTest, TheOrderDecidesWhatTheNextSceneFindsWhenItBuilds) {
  const struct {
    ScreenExit::Order order;
    const char* found;
  } cases[] = {
      {ScreenExit::Order::LoadThenUnload, "screen still loaded"},
      {ScreenExit::Order::UnloadThenLoad, "screen gone"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.found);
    // The first case ends with "screen" gone and "next" loaded; both are put back so that the
    // second starts from the same place.
    if (!world.scenes().isLoaded("screen")) world.scenes().loadNow("screen");
    if (world.scenes().isLoaded("next")) world.scenes().unloadNow("next");
    builtWith.clear();
    // A new screen for each case, as an exit that has begun refuses to leave again.
    auto& screen = world.createObject("Screen").addComponent<Screen>();
    // With no click there is nothing to wait for, and the single frame below is enough for the
    // swap.
    EXPECT_TRUE(screen.exit.Leave(screen, nullptr, {.load = "next", .unload = "screen", .order = c.order}));
    frame();
    EXPECT_EQ(builtWith, std::vector<std::string>{c.found});
    EXPECT_FALSE(world.scenes().isLoaded("screen"));
  }
}

TEST_F(ScreenExitTest, LeavesOnceAfterTheClickAndRunsItsLastStepJustBeforeTheSwap) {
  auto& screen = world.createObject("Screen").addComponent<Screen>();
  auto& click = clickOn(screen.gameObject());
  int lastSteps = 0;
  ASSERT_TRUE(screen.exit.Leave(screen, &click, {.load = "next", .unload = "screen"}, [&] {
    ++lastSteps;
    EXPECT_FALSE(click.isPlaying()) << "before the click was heard";
  }));
  EXPECT_TRUE(screen.exit.leaving());
  EXPECT_FALSE(screen.exit.Leave(screen, &click, {.load = "next", .unload = "screen"})) << "a second press";
  for (int i = 0; i < 120 && !world.scenes().isLoaded("next"); ++i) {
    // Checked before each frame while "next" is missing, so the last step has to run in the very
    // frame that brings the scene in, not in an earlier one.
    EXPECT_EQ(lastSteps, 0);
    frame();
  }
  EXPECT_EQ(lastSteps, 1);
  EXPECT_EQ(loadedCount("next"), 1);
}

TEST_F(ScreenExitTest, AScreenGoneBeforeItsClickEndedSwapsNothing) {
  auto& screen = world.createObject("Screen").addComponent<Screen>();
  // The sound has its own object and plays on after the screen is destroyed, so only the loss of
  // the screen can stop the swap.
  engine::GameObject& sound = world.createObject("Sound");
  screen.exit.Leave(screen, &clickOn(sound), {.load = "next", .unload = "screen"});
  frame();
  world.destroy(screen.gameObject());
  // The same 120 frames in which the test above sees its swap arrive.
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_FALSE(world.scenes().isLoaded("next"));
}

// The stand-alone back button leaves through the same helper: its control pressed twice, and
// the key held after it, still bring one start menu.
TEST_F(ScreenExitTest, TheBackButtonPressedTwiceLeavesOnce) {
  world.scenes().registerScene("04_StartMenu", [](engine::World&, engine::Scene&) {});
  auto& button = world.createObject("Back").addComponent<BackButton>();
  button.currentScene = "screen";
  button.clickSound = &clickOn(button.gameObject());
  button.OnBack();
  frame();
  // Comes a frame after the first, with that exit already under way.
  button.OnBack();
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_EQ(loadedCount("04_StartMenu"), 1);
  EXPECT_FALSE(world.scenes().isLoaded("screen"));
}

}  // namespace
}  // namespace game
