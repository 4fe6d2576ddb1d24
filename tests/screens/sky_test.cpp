// The sky's moving parts on a small world with the play camera (half-height 13, 720 x 1280):
// the wrap of a drifting object and its wait after a zoom, the spawner's draws, a cloud's pass,
// the straight flights' edges and the sky shown and hidden by the game's events.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/event_types.hpp"
#include "app/game_event.hpp"
#include "data/config_service.hpp"
#include "data/game_model.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "screens/cloud_mover.hpp"
#include "screens/sky_animation_controller.hpp"
#include "screens/sky_flights.hpp"
#include "screens/sky_mediator.hpp"
#include "screens/sky_motion.hpp"
#include "support/frame.hpp"
#include "support/shared_objects_context.hpp"

namespace {

using engine::GameObject;

using testing_support::kFrame;

// Fixture for the sky tests: one world with the services of both tween engines and a tagged main
// camera whose view the moving parts measure themselves against. Tests add the object under study,
// let a frame pass where it has to find the camera, then either call its Step directly or run the
// world for some seconds.
class SkyTest : public ::testing::Test {
 protected:
  SkyTest() {
    world.addService(std::make_unique<engine::TweensA>(world));
    world.addService(std::make_unique<engine::TweensB>(world));
    GameObject& cameraObject = world.createObject("MainCamera");
    cameraObject.setTag("MainCamera");
    // Height 13 with half-height 13 puts the bottom of the view at y = 0 and the top at y = 26.
    cameraObject.transform().setPosition({0, 13, -10});
    camera = &cameraObject.addComponent<engine::Camera>();
    camera->orthographicSize = 13;
    // The view is 26 * 720 / 1280 = 14.625 units wide, x from -7.3125 to 7.3125. The tests below
    // derive their expected edges from these sizes.
    camera->setAspect(720.0f / 1280.0f);
  }
  // Runs whole frames only. The 0.5 rounds to the nearest count, since a quotient that lands just
  // under 870 for 14.5 s would otherwise be cut to 869.
  void seconds(double s) {
    for (int i = 0; i < int(s / kFrame + 0.5); ++i) world.step(kFrame);
  }

  engine::World world;
  // Owned by the world through its object; tests change its size to play a zoom.
  engine::Camera* camera = nullptr;
};

// With width 14.625 the end lies at x = -14.625 and the wrap leads to 2 + 21.9375 = 23.9375. The
// start x counts in the new place, and so must be remembered from before the drift. The height is
// drawn anew between 13 and 52, while z, the depth, stays as set.
TEST_F(SkyTest, ADrifterWrapsOneAndAHalfWidthsRightOfItsStart) {
  GameObject& o = world.createObject("Bird");
  o.transform().setPosition({2, 5, 30});
  auto& motion = o.addComponent<game::SkyMotion>();
  world.step(kFrame);
  const float width = 26 * 720.0f / 1280.0f;
  EXPECT_FLOAT_EQ(motion.endX, -width);
  motion.speed = 10;
  motion.Step(2);  // to about x = -18, past the end
  EXPECT_FLOAT_EQ(o.transform().position().x, 2 + 1.5f * width);
  EXPECT_GE(o.transform().position().y, 13);
  EXPECT_LE(o.transform().position().y, 13 + 1.5f * 26);
  EXPECT_FLOAT_EQ(o.transform().position().z, 30);
}

// The sizes are measured again when the old end is passed. At half-height 20 the width becomes
// 22.5, so x = -20.17 is past the old end but not the new one, and the object drifts on. The next
// 0.3 s take it to about -23.17, and the wrap then leads to 33.75, which is one and a half of the
// new width.
TEST_F(SkyTest, AZoomPastTheEndDelaysTheWrapOneFrameAndUsesTheNewSizes) {
  GameObject& o = world.createObject("Bird");
  auto& motion = o.addComponent<game::SkyMotion>();
  world.step(kFrame);
  camera->orthographicSize = 20;
  motion.speed = 10;
  motion.Step(2);  // x = -20 - 1/6, past -14.6
  EXPECT_LT(o.transform().position().x, -20) << "no wrap this frame";
  EXPECT_FLOAT_EQ(motion.height, 40);
  EXPECT_FLOAT_EQ(motion.endX, -40 * 720.0f / 1280.0f);
  motion.Step(0.3f);  // past the new end, -22.5: the wrap comes now
  EXPECT_FLOAT_EQ(motion.currentX, 0 + 1.5f * 40 * 720.0f / 1280.0f);
}

// Covers the draw by itself first, then whole spawns. An empty list gives -1, a list of one has to
// allow a repeat, and longer lists must never give the same index twice running.
TEST_F(SkyTest, SpawnerNeverRepeatsATemplateAndSpawnsAboveTheView) {
  GameObject& o = world.createObject("Spawner");
  auto& spawner = o.addComponent<game::SkyAnimationController>();
  EXPECT_EQ(spawner.NextIndex(), -1) << "nothing to spawn";
  spawner.spawnObjects = {"a", "b", "c"};
  int last = spawner.NextIndex();
  std::set<int> seen{last};
  for (int i = 0; i < 300; ++i) {
    const int next = spawner.NextIndex();
    // An assertion that stops the test, because one repeat already breaks the rule and the
    // remaining draws would add only noise.
    ASSERT_NE(next, last);
    seen.insert(next);
    last = next;
  }
  // All three indices must turn up; a draw that only swapped between two of them would pass the
  // check for repeats.
  EXPECT_EQ(seen.size(), 3u);
  spawner.spawnObjects = {"only"};
  EXPECT_EQ(spawner.NextIndex(), 0);
  EXPECT_EQ(spawner.NextIndex(), 0) << "a single template repeats instead of hanging";

  // A template is a named function that builds the object under the given parent and returns it;
  // the spawner knows it only by the name in spawnObjects.
  world.templates().add("flyer", [](engine::World& w, GameObject* parent) { return &w.createObject("Flyer", parent); });
  spawner.spawnObjects = {"flyer"};
  world.step(kFrame);  // the spawner finds the camera
  for (int i = 0; i < 20; ++i) {
    GameObject* made = spawner.Spawn();
    ASSERT_NE(made, nullptr);
    const float y = made->transform().localPosition().y;
    // Exact comparison of floats works here because the camera's height, the half-height and the
    // offset are whole numbers: 13 + 13 + 1 = 27 up to 30.
    EXPECT_TRUE(y == 27 || y == 28 || y == 29 || y == 30) << y;  // camera y + 13 + 1..4
  }
}

// The template counts its own calls, so spawns are seen without searching the world. At 14.5 s
// even the shortest wait is not over; at 31.1 s the longest one is. The whole run lasts 151.1 s,
// enough for five waits of 30 s, hence the lower bound of 5.
TEST_F(SkyTest, SpawnerWaitsFifteenToThirtySecondsBetweenSpawns) {
  int made = 0;
  world.templates().add("flyer", [&made](engine::World& w, GameObject* parent) {
    ++made;
    return &w.createObject("Flyer", parent);
  });
  GameObject& o = world.createObject("Spawner");
  o.addComponent<game::SkyAnimationController>().spawnObjects = {"flyer"};
  seconds(14.5);
  EXPECT_EQ(made, 0);
  seconds(16.6);
  EXPECT_EQ(made, 1);
  seconds(120);
  EXPECT_GE(made, 5);
  EXPECT_LE(made, 9);
}

TEST_F(SkyTest, EveryPassOfACloudStartsInItsAreaAndMovesFortyUnits) {
  // The first pass too: it starts where every later one does. Several clouds, each its own draws.
  struct Cloud {
    // The world owns the object; the record only watches it from outside.
    GameObject* object = nullptr;
    std::vector<float> starts, ends, seconds;  // per pass
    float lastX = 0;
    double since = 0;
  };
  std::vector<Cloud> clouds(8);
  {
    engine::World::BuildScope scope(world);  // the area set before the cloud wakes, as a scene does
    for (Cloud& c : clouds) {
      c.object = &world.createObject("Cloud");
      // The first pair is the middle of the area and the second its reach to each side, so x
      // starts between -29.5 and -27.5 and y between 9 and 11.
      c.object->addComponent<game::CloudMover>().start = {{-28.5f, 10}, {1, 1}};
    }
  }
  // Sets lastX along with the first start. Left at 0, it would make the first frame, at x near
  // -28, look like a jump back and record a pass that never happened.
  for (Cloud& c : clouds) c.starts.push_back(c.lastX = c.object->transform().position().x);
  // The longest pass takes 79 s, so two of them need at most 158 s and fit into the 170 s.
  for (int frame = 0; frame < int(170 / kFrame); ++frame) {
    world.step(kFrame);
    for (Cloud& c : clouds) {
      const engine::Vec3 p = c.object->transform().position();
      c.since += kFrame;
      // Clouds move right, so x can only fall when a pass begins again. The position of the frame
      // before is then the last one seen of the old pass.
      if (p.x < c.lastX) {  // back in its area: a new pass
        c.ends.push_back(c.lastX);
        c.seconds.push_back(float(c.since));
        c.starts.push_back(p.x);
        c.since = 0;
        EXPECT_GE(p.y, 9);
        EXPECT_LE(p.y, 11);
      }
      c.lastX = p.x;
    }
  }
  for (const Cloud& c : clouds) {
    ASSERT_GE(c.ends.size(), 2u) << "two passes end within 170 s";
    // Runs over the ends, not the starts: the pass still under way has a start but no end yet.
    for (size_t pass = 0; pass < c.ends.size(); ++pass) {
      SCOPED_TRACE("pass " + std::to_string(pass));
      EXPECT_GE(c.starts[pass], -29.5f);
      EXPECT_LE(c.starts[pass], -27.5f);
      // The end is read up to a frame early. At the fastest, 40 units in 60 s, a frame covers
      // about 0.011 units, well inside the tolerance.
      EXPECT_NEAR(c.ends[pass], c.starts[pass] + 40, 0.05f);
      EXPECT_GE(c.seconds[pass], 60 - 0.05f);
      EXPECT_LE(c.seconds[pass], 79 + 0.05f);
    }
  }
}

// Crossing runs from x = 17.3125 to -17.3125, ten units outside the view on both sides. Falling
// runs from y = 26 to -5 at one x, at least five units in from the sides. The flight is over
// within about 2.2 s, so the speed of 2 is not in units per second.
TEST_F(SkyTest, StraightFlightsCrossOrFallBetweenTheViewEdges) {
  for (bool falls : {false, true}) {
    SCOPED_TRACE(falls ? "falls" : "crosses");
    auto end = std::make_shared<game::GameEvent>("end");
    game::LinerAnimation* flight = nullptr;
    {
      engine::World::BuildScope scope(world);
      GameObject& o = world.createObject("Flyer");
      // Inactive while its fields are filled in, so that the later setActive(true) starts a fully
      // set up flight.
      o.setActive(false);
      flight = &o.addComponent<game::LinerAnimation>();
      flight->sprite = &o.addComponent<engine::SpriteRenderer>();
      game::SkyDecoration d;
      d.speed = 2;
      d.moveOnY = falls;
      flight->decorations = {d};
      flight->animationEnd = end;
    }
    int ended = 0;
    auto& listener = world.createObject("Listener").addComponent<game::GameEventsListener>();
    listener.gameEvent = end;
    listener.response.push_back([&] { ++ended; });
    // The event is assigned only after the component was added, so onEnable is called by hand
    // here, before the flight can end.
    listener.onEnable();
    flight->gameObject().setActive(true);
    world.step(kFrame);
    const engine::Rect v = camera->worldView();
    if (falls) {
      EXPECT_FLOAT_EQ(flight->startPoint.y, v.y + v.h);
      EXPECT_FLOAT_EQ(flight->targetPoint.y, v.y - 5);
      EXPECT_EQ(flight->startPoint.x, flight->targetPoint.x);
      EXPECT_GE(flight->startPoint.x, v.x + 5);
      EXPECT_LE(flight->startPoint.x, v.x + v.w - 5);
    } else {
      EXPECT_FLOAT_EQ(flight->startPoint.x, v.x + v.w + 10);
      EXPECT_FLOAT_EQ(flight->targetPoint.x, v.x - 10);
      EXPECT_EQ(flight->startPoint.y, flight->targetPoint.y);
    }
    seconds(2.2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(flight->gameObject().activeSelf()) << "one flight per activation";
  }
}

// Each round hides the sky again before the next event brings it back. The event that shows it
// arrives while its object is inactive, so the mediator has to keep listening in that state.
TEST_F(SkyTest, TheSkyGoesAfterTheGameOverZoomAndComesBackOnRestartOrHome) {
  game::GameModel model;
  game::UserState user;
  game::ConfigService config;
  game::StorageService storage(world.dataFolder());
  test::SharedObjectsContext context(world, model, user, config, storage,
                                     [](fw::Context& c) { c.mediators().mapView<game::SkyView, game::SkyMediator>(); });
  context.start();
  GameObject& sky = world.createObject("Sky");
  sky.addComponent<game::SkyView>();
  world.step(kFrame);
  namespace ET = game::EventTypes;
  for (const char* back : {ET::RELOAD_SCENE, ET::Home}) {
    context.dispatcher().dispatch(ET::GAMEOVER_ANIMATION_FINISHED);
    EXPECT_FALSE(sky.activeSelf());
    context.dispatcher().dispatch(back);
    EXPECT_TRUE(sky.activeSelf()) << back;
  }
}

}  // namespace
