/*
 * Checks how a world loads, replaces, holds back and unloads scenes, and how it finds objects and
 * makes them from templates. The fixture registers three scenes whose builders each make one root
 * object with a Recorder, so the journal shows when a scene is really built or torn down. Requests
 * made with load, loadAsync and unload wait for a frame to be stepped, whereas loadNow builds
 * before it returns.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "support/recorder.hpp"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

struct SceneTest : ::testing::Test {
  Journal journal;  // outlives the world, whose teardown still reports
  World world;
  SceneTest() {
    // The lambda copies only the pointer, which stays good because it points to a string literal.
    // It also holds the fixture's address, and the world that keeps the builders is a member of
    // that fixture.
    for (const char* name : {"01_Init", "02_Intro", "05_Game"})
      world.scenes().registerScene(name, [this, name](World& w, Scene&) {
        w.createObject(std::string(name) + "_root").addComponent<Recorder>(journal, name);
      });
  }
  void frame() { world.step(1.0f / 60); }
};

TEST_F(SceneTest, LoadsAdditivelyAtTheEndOfTheFrameInOrder) {
  world.scenes().load("01_Init");
  world.scenes().load("02_Intro");
  EXPECT_EQ(world.scenes().sceneCount(), 0);
  frame();
  EXPECT_EQ(world.scenes().loadedNames(), (std::vector<std::string>{"01_Init", "02_Intro"}));
  EXPECT_NE(world.scenes().find("02_Intro")->find("02_Intro_root"), nullptr);
}

TEST_F(SceneTest, SingleLoadReplacesEverything) {
  world.scenes().loadNow("02_Intro");
  world.scenes().loadNow("05_Game");
  // Both scenes loaded before must go, not just the latest one.
  world.scenes().load("01_Init", LoadMode::Single);
  frame();
  EXPECT_EQ(world.scenes().loadedNames(), (std::vector<std::string>{"01_Init"}));
  EXPECT_EQ(world.find("05_Game_root"), nullptr);
}

TEST_F(SceneTest, FindSkipsInactiveObjectsOfTheSameName) {
  world.scenes().registerScene("cards", [](World& w, Scene&) {
    GameObject& root = w.createObject("Cards");
    for (const char* card : {"Heavy", "Ice", "Stinky"}) {
      GameObject& c = w.createObject(card, &root);
      w.createObject("CloseButton", &c);
      // Only the middle card stays active, so a search that took the first match by name would
      // return the button under Heavy.
      c.setActive(std::string(card) == "Ice");
    }
  });
  world.scenes().loadNow("cards");
  GameObject* found = world.find("CloseButton");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->parent()->name(), "Ice");
  // The button's own flag is untouched; it drops out of the search because its parent is now
  // inactive.
  world.find("Ice")->setActive(false);
  EXPECT_EQ(world.find("CloseButton"), nullptr);
}

TEST_F(SceneTest, UnknownSceneLogsAnErrorAndLoadsNothing) {
  LogCapture capture;
  world.scenes().load("99_Nowhere");
  frame();
  EXPECT_EQ(world.scenes().sceneCount(), 0);
  EXPECT_EQ(capture.countLevel(LogLevel::Error), 1);
}

TEST_F(SceneTest, BackgroundLoadWaitsForActivation) {
  auto load = world.scenes().loadAsync("05_Game");
  load->allowSceneActivation = false;
  for (int i = 0; i < 10; ++i) frame();
  // Progress stops at 0.9 however many frames pass; the last tenth comes with the activation.
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(world.scenes().isLoaded("05_Game"));
  EXPECT_TRUE(journal.entries.empty());
  load->allowSceneActivation = true;
  frame();
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  // No start yet: the scene is built at the end of the frame, so its start belongs to the next
  // one.
  EXPECT_EQ(journal.joined(), "05_Game.awake 05_Game.enable");
}

TEST_F(SceneTest, UnloadDestroysTheScenesObjects) {
  world.scenes().loadNow("01_Init");
  world.scenes().loadNow("05_Game");
  journal.entries.clear();
  world.scenes().unload("05_Game");
  frame();
  // The unloading waits for the end of the frame, so even the scene about to go gets its start
  // first.
  EXPECT_EQ(journal.joined(), "01_Init.start 05_Game.start 05_Game.disable 05_Game.destroy");
  EXPECT_EQ(world.scenes().loadedNames(), (std::vector<std::string>{"01_Init"}));
}

TEST_F(SceneTest, MissingTemplateLogsAndYieldsNothing) {
  LogCapture capture;
  world.templates().add("Bricks/brick_red",
                        [](World& w, GameObject* parent) { return &w.createObject("brick_red", parent); });
  auto& container = world.createObject("container");
  GameObject* brick = world.templates().create("Bricks/brick_red", &container);
  ASSERT_NE(brick, nullptr);
  EXPECT_EQ(brick->parent(), &container);
  EXPECT_EQ(world.templates().create("Bricks/nope"), nullptr);
  // Only the unknown name logs an error; the template that was found adds none.
  EXPECT_EQ(capture.countLevel(LogLevel::Error), 1);
}

}  // namespace

TEST_F(SceneTest, TheScenesToComeAreTheExpectedTheHeldBackAndTheQueuedUntilBuilt) {
  world.scenes().expect("01_Init");
  world.scenes().expect("99_Nowhere");  // not a scene: never comes
  auto held = world.scenes().loadAsync("05_Game");
  held->allowSceneActivation = false;
  world.scenes().load("02_Intro");
  // The held scene was asked for before 02_Intro but is listed after it, so the list does not
  // follow the order of the requests.
  EXPECT_EQ(world.scenes().upcoming(), (std::vector<std::string>{"01_Init", "02_Intro", "05_Game"}));
  frame();
  EXPECT_EQ(world.scenes().upcoming(), (std::vector<std::string>{"01_Init", "05_Game"}));
  EXPECT_EQ(world.scenes().takeBuilt(), (std::vector<std::string>{"02_Intro"}));
  // Taking the names empties the list, so each built scene is handed over once.
  EXPECT_TRUE(world.scenes().takeBuilt().empty());
  // Building an expected scene by another route also takes it off the list of those to come.
  world.scenes().loadNow("01_Init");
  held->allowSceneActivation = true;
  frame();
  EXPECT_TRUE(world.scenes().upcoming().empty());
  EXPECT_EQ(world.scenes().takeBuilt(), (std::vector<std::string>{"01_Init", "05_Game"}));
}
