// The brushes on the scratch card: one under every finger on the ticket, each following its own
// finger, while the ticket takes every finger (elsewhere only the first one counts).
#include "rewards/brush_controller.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/input/input_event.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/templates.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "support/frame.hpp"

namespace {

using testing_support::kFrame;

class BrushControllerTest : public ::testing::Test {
 protected:
  BrushControllerTest() {
    world.addService(std::make_unique<engine::TweensB>(world));
    input.setMultiTouchEnabled(false);  // as the start menu leaves it
    world.templates().add("Brush", [](engine::World& w, engine::GameObject* parent) {
      engine::GameObject& o = w.createObject("Brush", parent);
      w.createObject("BrushSprite", &o);
      return &o;
    });
    engine::GameObject& cameraObject = world.createObject("LotteryCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    camera = &cameraObject.addComponent<engine::Camera>();
    camera->orthographicSize = 640;  // a unit a pixel, as the lottery's
    camera->setAspect(720.0f / 1280.0f);
    brush = world.templates().create("Brush", &stage);
    brush->setActive(false);
    engine::World::BuildScope scope(world);
    holder.setActive(false);
    controller = &holder.addComponent<game::BrushController>();
    controller->cam = camera;
    controller->brush = brush;
    controller->brushSprite = brush->findChild("BrushSprite");
    controller->brushTemplate = "Brush";
  }
  void frame() { world.step(kFrame); }
  /// Where the brush of a finger at `canvas` stands.
  engine::Vec2 at(engine::Vec2 canvas) const {
    const engine::Vec3 p = camera->screenToWorldPoint({canvas.x, canvas.y, game::BrushController::kDepth});
    return {p.x, p.y};
  }
  static engine::Vec2 xy(const engine::GameObject& o) {
    return {o.transform().position().x, o.transform().position().y};
  }
  /// Every active brush under the stage, first made first.
  std::vector<engine::GameObject*> brushes() const {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* t : stage.transform().children())
      if (t->gameObject().activeSelf()) out.push_back(&t->gameObject());
    return out;
  }

  engine::World world;
  engine::Input& input = world.addService(std::make_unique<engine::Input>(world.clock()));
  engine::GameObject& stage = world.createObject("Stage");
  engine::GameObject& holder = world.createObject("BrushController");
  engine::Camera* camera = nullptr;
  engine::GameObject* brush = nullptr;
  game::BrushController* controller = nullptr;
};

TEST_F(BrushControllerTest, EveryFingerOnTheTicketRubsWithABrushOfItsOwn) {
  holder.setActive(true);
  EXPECT_TRUE(input.multiTouchEnabled()) << "the ticket takes every finger";
  input.feed(engine::fingerDown(0, {200, 600}));
  input.feed(engine::fingerDown(1, {500, 650}));
  frame();
  input.feed(engine::fingerMove(0, {220, 600}));
  input.feed(engine::fingerMove(1, {480, 660}));
  frame();
  frame();  // the moves take 0.01 s
  auto now = brushes();
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(now[0], brush) << "the first finger takes the scene's brush";
  EXPECT_NEAR(xy(*now[0]).x, at({220, 600}).x, 0.01f);
  EXPECT_NEAR(xy(*now[1]).x, at({480, 660}).x, 0.01f);
  EXPECT_NEAR(xy(*now[1]).y, at({480, 660}).y, 0.01f);
  for (engine::GameObject* b : now) EXPECT_TRUE(b->findChild("BrushSprite")->activeSelf());

  // A further finger's brush goes with it and waits for the next one: none is made twice.
  input.feed(engine::fingerUp(1, {480, 660}));
  frame();
  EXPECT_EQ(brushes(), std::vector<engine::GameObject*>{brush}) << "no coin left where it lifted";
  input.feed(engine::fingerDown(1, {300, 700}));
  frame();
  EXPECT_EQ(controller->BrushCount(), 2u);
  EXPECT_NEAR(xy(*brushes()[1]).y, at({300, 700}).y, 0.01f) << "jumps to the new finger, no stroke between";
}

TEST_F(BrushControllerTest, AFingerNumberBackInTheFrameItLiftedRubsOn) {
  // Quick strokes: finger 0 lifts and a new finger 0 lands in the same frame. The new one's
  // landing comes first, then the old one's lift.
  holder.setActive(true);
  input.feed(engine::fingerDown(0, {200, 600}));
  frame();
  input.feed(engine::fingerMove(0, {220, 600}));
  frame();
  input.feed(engine::fingerDown(0, {400, 700}));  // its lift was lost
  frame();
  input.feed(engine::fingerMove(0, {450, 720}));
  frame();
  frame();
  bool followed = false;
  for (engine::GameObject* b : brushes())
    followed = followed ||
               (std::abs(xy(*b).x - at({450, 720}).x) < 0.01f && std::abs(xy(*b).y - at({450, 720}).y) < 0.01f);
  EXPECT_TRUE(followed) << "a brush under the new finger";
}

TEST_F(BrushControllerTest, LeavingTheTicketPutsTheBrushesAwayAndOneFingerCountsAgain) {
  holder.setActive(true);
  input.feed(engine::fingerDown(0, {200, 600}));
  input.feed(engine::fingerDown(1, {500, 650}));
  frame();
  input.feed(engine::fingerUp(0, {200, 600}));
  input.feed(engine::fingerUp(1, {500, 650}));
  frame();
  holder.setActive(false);
  EXPECT_FALSE(input.multiTouchEnabled());
  EXPECT_TRUE(brushes().empty());
  holder.setActive(true);
  EXPECT_EQ(brushes(), std::vector<engine::GameObject*>{brush}) << "the scene's brush waits for a finger";
  EXPECT_FALSE(brush->findChild("BrushSprite")->activeSelf());
}

}  // namespace
