// The scenery piece in a small world with a drawing service, tweens and 3D physics: the
// landscape, the decoration, the clouds and a whole milestone throw of the mud-throwing kid,
// from the pick to the report, driven by its real animation. Frames are simulated without
// being drawn, as in the headless game: nothing here looks at pixels.
#include <gtest/gtest.h>

#include <memory>

#include "app/event_types.hpp"
#include "engine/animation/particle_system.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "opponents/bucket_character_view.hpp"
#include "opponents/detector_stream.hpp"
#include "play/landscape_view.hpp"
#include "opponents/pour_detector.hpp"
#include "scenes/game/game_scene.hpp"
#include "support/scenery_test_context.hpp"
#include "templates/landscape.hpp"

namespace {

using namespace game::EventTypes;

// Every service here is a member initialiser, so it is added to the base fixture's world before
// `SetUp` runs, and the scene is built with drawing, tweens and 3D physics already there. The
// tests then send events, let simulated time pass with `runFor`, and read counters and live
// components.
class SceneryPieceTest : public scenery_test::SceneryFixture {
 protected:
  engine::RenderService& render = world.addService(
      std::make_unique<engine::RenderService>(world, engine::RenderDevice::create({})));
  engine::TweensA& tweensA = world.addService(std::make_unique<engine::TweensA>(world));
  engine::Physics3D& physics = world.addService(std::make_unique<engine::Physics3D>(world));
  engine::GameObject* clouds = nullptr;

  // The order matters: templates and the scene's builder are registered before `loadNow` asks for
  // the scene by name, and both events are recorded before the first frame, so the counts the
  // tests read start from zero with nothing missed.
  void SetUp() override {
    render.drawFrames = false;
    SceneryFixture::SetUp();
    scenes::registerLandscapeTemplates(world);
    // `GameScene` is a local of the builder and is gone when it returns. The clouds' pointer is
    // copied into the fixture for that reason, as the tests have no other way to it.
    world.scenes().registerScene("05_Game", [this](engine::World& w, engine::Scene& scene) {
      scenes::GameScene s{w, scene};
      s.root = &w.createObject("Root");
      s.cameraRig = &w.createObject("CameraRig", s.root);
      s.cameraObject = &w.createObject("Camera", s.cameraRig);
      s.cameraObject->setTag("MainCamera");
      s.cameraObject->transform().setLocalPosition({0, 5.5f, -10});
      s.camera = &s.cameraObject->addComponent<engine::Camera>();
      s.camera->orthographicSize = 13;
      s.playArea = &w.createObject("PlayArea", s.root);
      scenes::buildScenery(s);
      clouds = s.clouds;
    });
    world.scenes().loadNow("05_Game");
    record(FREEZE_ALL);
    record(UpdateMileStonePosition);
    frame();
  }
};

TEST_F(SceneryPieceTest, LandscapeDecorationAndCloudsAreThere) {
  auto landscapes = world.findAll<game::LandscapeView>();
  ASSERT_EQ(landscapes.size(), 1u);
  ASSERT_TRUE(landscapes[0]->currentLandscape);
  ASSERT_NE(clouds, nullptr);
  EXPECT_GE(clouds->transform().childCount(), 6);
  EXPECT_EQ(world.findAll<game::BucketcharacterView>().size(), 1u);
  dispatch(START_GAME);
  runFor(6.1);
  // Comparing the two found flags with != is an exclusive or: one flyer passes, while none or both
  // at once fails.
  EXPECT_NE(world.find("LinerAnimation") != nullptr, world.find("PathAnimation") != nullptr)
      << "one flyer crosses the sky";
}

TEST_F(SceneryPieceTest, MilestoneThrowPoursMudFreezesAndReports) {
  dispatch(PicMudThrower);
  auto* bucket = world.findAll<game::BucketcharacterView>().at(0);
  engine::GameObject* kid = bucket->selectedCharacter.get();
  ASSERT_NE(kid, nullptr);
  ASSERT_TRUE(kid->activeInHierarchy());
  auto* pour = kid->getComponent<game::PourDetector>();
  ASSERT_NE(pour, nullptr);

  // The times add up from the pull: the bucket is tipped at 1.3 s, the freeze has come once by 2.3
  // s, the report once by 4.0 s with the stream gone, and the kid is upright at 5.0 s. A change to
  // the animation's length moves these marks.
  dispatch(PullMud);
  runFor(1.3);
  EXPECT_TRUE(pour->insPouring) << "the attack animation tips the bucket";
  ASSERT_TRUE(pour->mudParticles);
  EXPECT_TRUE(pour->mudParticles->isPlaying());
  EXPECT_EQ(world.findAll<game::DetectorStream>().size(), 1u) << "a stream under the bucket";
  runFor(1.0);
  EXPECT_EQ(count(FREEZE_ALL), 1);
  runFor(1.7);
  EXPECT_EQ(count(UpdateMileStonePosition), 1);
  EXPECT_TRUE(world.findAll<game::DetectorStream>().empty()) << "the stream has gone";
  runFor(1);
  EXPECT_TRUE(kid->activeInHierarchy());
  EXPECT_FALSE(pour->insPouring) << "upright again, waiting for the next milestone";

  dispatch(RELOAD_SCENE);
  // The character is read from the bucket again after the reload, since the new run's kid need not
  // be the object `kid` points to.
  EXPECT_NE(bucket->selectedCharacter.get(), nullptr);
  EXPECT_TRUE(bucket->selectedCharacter->activeInHierarchy()) << "a kid for the new run";
}

}  // namespace
