// The camera and hud pieces of "05_Game": built on the shared objects, their views register and
// start in their idle state, and the score comes back into place for the next run.
#include "scenes/game/game_scene.hpp"
#include "support/hud_fixture.hpp"
#include "templates/ui_elements.hpp"

using namespace game;

namespace {

// Builds only the camera and hud parts of the scene on hand-made shared objects, so their views
// can be tested without the rest of the game.
class HudPieceTest : public hud_test::HudTest {
 protected:
  // Kept as a member because the tests read the object pointers that the builders fill in, such as
  // mudTarget and heroMeter, long after the load has finished.
  std::unique_ptr<scenes::GameScene> built;

  void SetUp() override {
    world.scenes().registerScene("05_Game", [this](engine::World&, engine::Scene& scene) { build(scene); });
    // Runs the registered builder before it returns, which is why built can be checked on the next
    // line.
    world.scenes().loadNow("05_Game");
    ASSERT_TRUE(built);
  }
  void build(engine::Scene& scene) {
    built = std::make_unique<scenes::GameScene>(scenes::GameScene{.world = world, .scene = scene});
    scenes::GameScene& s = *built;
    s.root = &world.createObject("GameRoot");
    s.cameraRig = &world.createObject("CameraRig", s.root);
    s.cameraObject = &camera->gameObject();
    s.cameraObject->transform().setParent(&s.cameraRig->transform());
    // Set after the parenting so that it counts from the rig. The rig itself is never moved here,
    // so the camera's world height is 13 as well, as the first test expects.
    s.cameraObject->transform().setLocalPosition({0, 13, -10});
    s.camera = camera;
    s.playArea = &world.createObject("PlayArea", s.root);
    s.canvas = &scenes::ui::canvas(world, "GameCanvas");
    s.gamePlayUI = &scenes::ui::fill(world, "GamePlayUI", *s.canvas);
    // Switched off before the hud is built, as in the game before a run. The tests switch it on
    // and run a frame before they look for the score.
    s.gamePlayUI->setActive(false);
    scenes::buildGameCamera(s);
    scenes::buildHud(s);
  }
  scenes::GameScene& scene() { return *built; }
  template <class V>
  V* view() const {
    // Returns the first view of the type, or null when there is none, so callers assert before
    // using it. It suits types that occur once.
    auto all = world.findAll<V>();
    return all.empty() ? nullptr : all.front();
  }
};

TEST_F(HudPieceTest, EveryViewRegistersAndStartsIdle) {
  scenes::GameScene& s = scene();
  // The views get one frame to register before their idle state is read.
  run(1.0f / 60);
  auto* cameraView = s.cameraObject->getComponent<GameCameraView>();
  ASSERT_NE(cameraView, nullptr);
  EXPECT_TRUE(cameraView->registered());
  EXPECT_EQ(cameraView->cam.get(), camera);
  EXPECT_FLOAT_EQ(camera->transform().position().y, 13);
  auto* milestone = view<MilestoneView>();
  ASSERT_NE(milestone, nullptr);
  EXPECT_EQ(milestone->transform().position(), (engine::Vec3{0, 10, 1}));
  ASSERT_NE(s.mudTarget, nullptr);
  ASSERT_NE(s.heroMeter, nullptr);
  s.gamePlayUI->setActive(true);
  run(1.0f / 60);
  auto* score = view<ScoreView>();
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->ShownText(), "0");
  auto* meter = view<HeroMeterView>();
  ASSERT_NE(meter, nullptr);
  EXPECT_FALSE(meter->container->activeSelf()) << "hidden until the villain tutorial is done";
  EXPECT_FALSE(meter->tutorialHand->activeSelf());
  EXPECT_NE(view<HighscoreView>(), nullptr);
}

TEST_F(HudPieceTest, ScoreStandsInPlaceAgainForTheNextRun) {
  scenes::GameScene& s = scene();
  s.gamePlayUI->setActive(true);
  run(1.0f / 60);
  auto* score = view<ScoreView>();
  ASSERT_NE(score, nullptr);
  // Read after the first active frame and before game over, so it is the resting place the score
  // has to return to.
  const engine::Vec3 place = score->transform().localPosition();
  dispatch(EventTypes::GAME_OVER);
  run(1.1f);
  EXPECT_NE(score->transform().localPosition(), place);
  s.gamePlayUI->setActive(false);  // the game-over animation is finished
  s.gamePlayUI->setActive(true);   // "RELOAD_SCENE"
  // No frame runs between the switching and this check, so the place must be restored by the
  // switching itself and not by a later update.
  EXPECT_EQ(score->transform().localPosition(), place);
}

}  // namespace
