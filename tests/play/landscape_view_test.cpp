/*
 * Checks how the landscape view picks a landscape by name, builds it from a template as its child,
 * and replaces it on RELOAD_SCENE and Home. The fixture registers the templates, each test adds a
 * view and sends events, and the result is read from the view's `currentLandscape`. The game-over
 * animation only hides the current landscape; the next restart brings a visible one.
 */
#include "play/landscape_view.hpp"

#include <gtest/gtest.h>

#include <set>

#include "app/event_types.hpp"
#include "engine/core/log.hpp"
#include "support/scenery_test_context.hpp"

namespace {

using game::EventTypes::GAMEOVER_ANIMATION_FINISHED;
using game::EventTypes::Home;
using game::EventTypes::RELOAD_SCENE;

class LandscapeViewTest : public scenery_test::SceneryFixture {
 protected:
  void SetUp() override {
    SceneryFixture::SetUp();
    // Each template makes a bare object that carries its own name, which is how the tests tell the
    // landscapes apart. The lambda copies `name` because it runs later, when the loop variable is
    // gone.
    for (const char* name : {"Trash", "Meadow"})
      world.templates().add(std::string("landscape/") + name, [name](engine::World& w, engine::GameObject* parent) {
        return &w.createObject(name, parent);
      });
  }
  // The list must be in place when the view wakes, because it makes its first landscape then. The
  // build scope ends with this method, so the caller receives a view that is already awake.
  game::LandscapeView& makeView(std::vector<std::string> names = {"Trash"}) {
    engine::GameObject& o = world.createObject("Landscape");
    engine::World::BuildScope scope(world);  // fields are set before the view wakes
    auto& view = o.addComponent<game::LandscapeView>();
    view.landscapes = std::move(names);
    return view;
  }
};

TEST_F(LandscapeViewTest, DefaultListShowsTrashMadeAnewAtEveryRestartAndHome) {
  engine::GameObject& o = world.createObject("Landscape");
  // No build scope here: the view wakes with its default list, which is what this test is about.
  auto& view = o.addComponent<game::LandscapeView>();
  ASSERT_TRUE(view.currentLandscape);
  EXPECT_EQ(view.currentLandscape->name(), "Trash");
  EXPECT_EQ(view.currentLandscape->parent(), &o);

  for (const char* event : {RELOAD_SCENE, Home}) {
    // The Ref turns empty once its object is destroyed, so it can be tested afterwards where a
    // plain pointer would dangle.
    engine::Ref<engine::GameObject> before = view.currentLandscape;
    dispatch(event);
    ASSERT_TRUE(view.currentLandscape) << event;
    EXPECT_EQ(view.currentLandscape->name(), "Trash");
    EXPECT_NE(view.currentLandscape.get(), before.get()) << event << ": a fresh landscape";
    EXPECT_FALSE(before->activeSelf()) << "the old one is gone from view at once";
    // Destruction is put off to the end of the frame. Until then the old landscape is still a
    // child, which is why it has to be inactive and why the children are counted only after this.
    frame();
    EXPECT_FALSE(before) << "and destroyed by the end of the frame";
    EXPECT_EQ(o.transform().childCount(), 1);
  }
}

TEST_F(LandscapeViewTest, GameOverAnimationHidesTheLandscapeUntilTheNextOne) {
  auto& view = makeView();
  dispatch(GAMEOVER_ANIMATION_FINISHED);
  ASSERT_TRUE(view.currentLandscape);
  EXPECT_FALSE(view.currentLandscape->activeSelf());
  dispatch(RELOAD_SCENE);
  EXPECT_TRUE(view.currentLandscape->activeSelf());
}

TEST_F(LandscapeViewTest, EveryNameOfTheListComesUp) {
  auto& view = makeView({"Trash", "Meadow"});
  std::set<std::string> seen;
  // The pick is random, so the test repeats it. If two names are drawn evenly, missing one of them
  // in 40 draws is practically impossible.
  for (int i = 0; i < 40; ++i) {
    dispatch(RELOAD_SCENE);
    seen.insert(view.currentLandscape->name());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Meadow", "Trash"}));
}

TEST_F(LandscapeViewTest, EmptyListOrMissingTemplateLeavesNoLandscape) {
  engine::LogCapture log;
  auto& empty = makeView({});
  EXPECT_FALSE(empty.currentLandscape);
  auto& missing = makeView({"Moon"});
  EXPECT_FALSE(missing.currentLandscape);
  dispatch(GAMEOVER_ANIMATION_FINISHED);  // nothing to hide: harmless
  // The empty list and the unknown name "Moon" should each leave a message. Warnings and errors
  // are added up, so either level will do.
  EXPECT_GE(log.countLevel(engine::LogLevel::Warning) + log.countLevel(engine::LogLevel::Error), 2);
}

}  // namespace
