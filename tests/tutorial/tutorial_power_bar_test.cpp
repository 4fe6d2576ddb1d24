/*
 * Runs the power bar hint in a real world with a real context and storage, stepping 1/60 s frames
 * and watching when the finger object is active. The fixture builds a small scene of shine, meter
 * hand, hint and finger, and the tests then drive it by switching those objects or dispatching
 * events. Covered are the 1 s hidden, 3 s shown rhythm, the conditions that hold it back or reset
 * it, and the saved flag that ends the hint.
 */
#include "tutorial/tutorial_power_bar_view.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/event_types.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "support/shared_objects_context.hpp"
#include "support/temp_folder.hpp"
#include "tutorial/tutorial_power_bar_mediator.hpp"

namespace {

// GoogleTest makes a new fixture for each test, so the folder, world and user state start afresh.
class TutorialPowerBarTest : public ::testing::Test {
 protected:
  // Declaration order counts: the world is constructed from this folder, and the storage below
  // from the world's data folder.
  std::string folder = test::freshFolder("bt_power_bar_test");
  engine::World world{engine::WorldConfig{BT_ASSETS_DIR, folder, 7}};
  game::GameModel model;
  game::UserState user;
  game::ConfigService config;
  game::StorageService storage{world.dataFolder()};
  std::unique_ptr<test::SharedObjectsContext> context;
  engine::GameObject* hint = nullptr;
  engine::GameObject* finger = nullptr;
  engine::GameObject* shine = nullptr;
  engine::GameObject* meterHand = nullptr;  // the hero meter's own first-use hand
  engine::Ref<game::TutorialPowerBarView> view;

  TutorialPowerBarTest() { engine::log::setQuiet(true); }
  ~TutorialPowerBarTest() override {
    // The context was made from the world, models and storage, so it goes before them and before
    // the folder is deleted.
    context.reset();
    std::filesystem::remove_all(folder);
  }

  // May be called more than once in a test; the old context is dropped first. The flag is set
  // before the view exists because it is read on registration, and the mapping must be in place by
  // then too.
  void build(bool firstSession) {
    context.reset();
    user.isFirstSessionRhino = firstSession;
    context = std::make_unique<test::SharedObjectsContext>(world, model, user, config, storage, [](fw::Context& c) {
      c.mediators().mapView<game::TutorialPowerBarView, game::TutorialPowerBarMediator>();
    });
    context->start();
    {
      engine::World::BuildScope scope(world);  // fields first, as a scene sets them
      shine = &world.createObject("Shine");
      shine->setActive(false);
      meterHand = &world.createObject("TutorialHand");
      meterHand->setActive(false);
      hint = &world.createObject("TutorialPowerBar");
      finger = &world.createObject("Finger", hint);
      auto& v = hint->addComponent<game::TutorialPowerBarView>();
      v.finger = finger;
      v.shine = shine;
      v.otherHand = meterHand;
      view = &v;
    }
    frame();
  }
  void frame() { world.step(1.0f / 60); }
  void runFor(double seconds) {
    // The small margin keeps rounding in the summed frame times from adding an extra frame.
    const double until = world.clock().time + seconds - 1e-6;
    while (world.clock().time < until) frame();
  }
};

TEST_F(TutorialPowerBarTest, APlayerWhoHadTheHintNeverSeesIt) {
  build(false);
  EXPECT_FALSE(view) << "destroyed when registered";
}

// Counted from the shine, the checks fall at about 0.97 s (hidden), 1.07 s and 3.92 s (shown),
// 4.02 s (hidden) and 5.02 s (shown in the second round).
TEST_F(TutorialPowerBarTest, TheFingerPressesOnceTheShineShowsOneSecondHiddenThreeShown) {
  build(true);
  EXPECT_FALSE(finger->activeSelf()) << "hidden when made";
  runFor(3);
  EXPECT_FALSE(finger->activeSelf()) << "waits for the shine";
  shine->setActive(true);
  frame();
  runFor(0.95);
  EXPECT_FALSE(finger->activeSelf());
  runFor(0.1);
  EXPECT_TRUE(finger->activeSelf()) << "1 s after the shine";
  runFor(2.85);
  EXPECT_TRUE(finger->activeSelf());
  runFor(0.1);
  EXPECT_FALSE(finger->activeSelf()) << "shown for 3 s";
  shine->setActive(false);
  runFor(1);
  EXPECT_TRUE(finger->activeSelf()) << "the loop goes on once started";
}

TEST_F(TutorialPowerBarTest, TheFirstBabyGameOrSpawnRhinoEndsTheHintForGood) {
  for (const char* event : {game::EventTypes::BabyGameStarted, game::EventTypes::SPAWN_RHINO}) {
    SCOPED_TRACE(event);
    build(true);
    storage.Save(user);  // a profile that still has the hint to come
    context->dispatcher().dispatch(event);
    frame();
    EXPECT_FALSE(view);
    EXPECT_FALSE(user.isFirstSessionRhino);
    game::UserState saved;
    // The earlier Save stored the flag as true, so reading false proves the profile was written
    // again after the event.
    ASSERT_TRUE(storage.Restore(storage.Load(), saved));
    EXPECT_FALSE(saved.isFirstSessionRhino);
  }
}

TEST_F(TutorialPowerBarTest, TheFingerGoesWithTheHintWhenTheRunsInterfaceIsPutAway) {
  build(true);
  shine->setActive(true);
  frame();
  runFor(1.5);
  ASSERT_TRUE(finger->activeSelf());
  // No frame runs between hiding and showing the hint, so the reset cannot rely on a step that
  // sees it hidden.
  hint->setActive(false);   // the run ends: the play interface is hidden
  shine->setActive(false);  // the next run starts with an empty meter
  hint->setActive(true);
  // Longer than a full 4 s round, so a loop still running would have shown the finger again.
  runFor(5);
  EXPECT_FALSE(finger->activeSelf()) << "no finger on an empty meter";
}

TEST_F(TutorialPowerBarTest, OneHandAtATimeTheMetersOwnHandFirst) {
  build(true);
  meterHand->setActive(true);
  shine->setActive(true);
  runFor(5);
  EXPECT_FALSE(finger->activeSelf()) << "waits while the meter's hand points";
  meterHand->setActive(false);
  bool shown = false;
  // One round lasts 1 + 3 = 4 s, so 4.1 s is enough wherever in the round the hand went away.
  for (double waited = 0; waited < 4.1 && !shown; waited += 1.0 / 60) {
    frame();
    shown = finger->activeSelf();
  }
  EXPECT_TRUE(shown) << "presses again, within one round, once it is gone";
  meterHand->setActive(true);
  frame();
  EXPECT_FALSE(finger->activeSelf()) << "gives way at once";
}

}  // namespace
