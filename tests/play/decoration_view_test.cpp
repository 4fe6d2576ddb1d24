/*
 * Sends run events to a decoration view, lets simulated time pass and checks when a flyer is
 * shown, when both are hidden and how overlapping waits end. The fixture builds the view with a
 * two second wait and two switched-off child objects, whose counters add to one shared total when
 * they are enabled. The tests read the active flags for what is visible now and the total for how
 * often a flyer was switched on.
 */
#include "play/decoration_view.hpp"

#include <gtest/gtest.h>

#include "app/event_types.hpp"
#include "support/scenery_test_context.hpp"

namespace {

using namespace game::EventTypes;

/// Counts activations of a flyer.
struct ActivationCounter : engine::Component {
  int* count = nullptr;
  void onEnable() override { ++*count; }
};

class DecorationViewTest : public scenery_test::SceneryFixture {
 protected:
  engine::GameObject* root = nullptr;
  game::DecorationView* view = nullptr;
  int activations = 0;

  void SetUp() override {
    SceneryFixture::SetUp();
    root = &world.createObject("Decoration");
    engine::World::BuildScope scope(world);
    view = &root->addComponent<game::DecorationView>();
    view->WaitingTime = 2;
    for (const char* name : {"Liner", "Path"}) {
      engine::GameObject& f = world.createObject(name, root);
      // onEnable writes through this pointer without a null check, so it must be set before the
      // flyer is first enabled.
      f.addComponent<ActivationCounter>().count = &activations;
      f.setActive(false);
      (std::string(name) == "Liner" ? view->LinerAnimation : view->PathAnimation) = &f;
    }
  }
  int shown() const { return int(view->LinerAnimation->activeSelf()) + int(view->PathAnimation->activeSelf()); }
  void hideBoth() {
    view->LinerAnimation->setActive(false);
    view->PathAnimation->setActive(false);
  }
};

TEST(DecorationSplit, ThreeInTenShowTheStraightFlyer) {
  struct Case {
    float r;
    bool liner;
  };
  for (const Case c : {Case{0, true}, Case{0.29f, true}, Case{0.3f, false}, Case{0.7f, false}, Case{1, false}})
    EXPECT_EQ(c.r < game::DecorationView::kLinerShare, c.liner) << c.r;
}

TEST_F(DecorationViewTest, StartShowsOneFlyerAfterTheWait) {
  dispatch(START_GAME);
  runFor(1.9);
  EXPECT_EQ(shown(), 0);
  runFor(0.2);
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(activations, 1);
}

TEST_F(DecorationViewTest, HomeHidesWithoutSchedulingAndTheNextStartDoes) {
  dispatch(START_GAME);
  runFor(2.1);
  ASSERT_EQ(shown(), 1);
  dispatch(Home);
  EXPECT_EQ(shown(), 0);
  runFor(5);
  EXPECT_EQ(shown(), 0);
  dispatch(START_GAME);
  runFor(2.1);
  EXPECT_EQ(shown(), 1);
}

TEST_F(DecorationViewTest, GameOverHidesEveryChild) {
  engine::GameObject& extra = world.createObject("Extra", root);
  dispatch(START_GAME);
  runFor(2.1);
  dispatch(GAME_OVER);
  EXPECT_EQ(shown(), 0);
  EXPECT_FALSE(extra.activeSelf());
}

TEST_F(DecorationViewTest, ReloadDuringTheWaitStartsASecondWaitAndBothEndWithAnActivation) {
  dispatch(START_GAME);
  runFor(1);
  dispatch(RELOAD_SCENE);  // hides, and waits again
  runFor(1.1);
  EXPECT_EQ(activations, 1) << "the first wait still ends";
  // A flyer that is still active would not be enabled again, so the second wait could end without
  // raising the total. The waits end 2 s and 3 s after the start, and the checks fall at 2.1 s and
  // 3.1 s.
  hideBoth();  // the flyer has flown (its own motion switches it off)
  runFor(1);
  EXPECT_EQ(activations, 2) << "the second wait ends too";
}

}  // namespace
