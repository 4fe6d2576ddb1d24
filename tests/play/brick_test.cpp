/*
 * Checks the brick itself: how it sinks and follows a finger, what lands it, and what happens to
 * its dirt, ice and face afterwards. Most tests spawn a brick, feed finger events in canvas pixels
 * and compare its position in world units after a number of frames. Others call the collision
 * handler directly with made-up contacts, so that landing does not depend on a fall. Frames come
 * at 60 a second and physics steps every 0.02 s, so the two do not line up and some checks allow
 * for one step more or less.
 */
#include "play/brick.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/animation/skeleton_animation.hpp"
#include "support/play_fixture.hpp"

using namespace play_test;

namespace {

using BrickTest = PlayFixture;

// Steps run so far, counted from the physics clock.
int stepsSince(const engine::World& w, double start) { return int(std::lround((w.clock().fixedTime - start) / 0.02)); }

TEST_F(BrickTest, DragsThatAreNotDownwardNeverLiftTheBrick) {
  struct Case {
    const char* what;
    engine::Vec2 perFrame;  // pixels, y up
    bool slowDown;          // a downward drag slower than the steady sink
  };
  // The slow drag of half a pixel a frame is about 0.6 units a second, while the steady sink of
  // 0.03 a step makes 1.5. The other drags have no downward part at all.
  for (const Case c : {Case{"up", {0, 40}, false}, Case{"sideways", {30, 0}, false},
                       Case{"up and left", {-20, 25}, false}, Case{"slow down", {0, -0.5f}, true}}) {
    SCOPED_TRACE(c.what);
    game::Brick& b = spawn("brick_red", {0, 20});
    frames(1);
    input.feed(engine::fingerDown(0, {360, 600}));
    frames(1);
    engine::Vec2 finger{360, 600};
    const float y0 = b.transform().position().y;
    const double t0 = world.clock().fixedTime;
    float lastY = y0;
    for (int i = 0; i < 30; ++i) {
      // The case gives y upwards while canvas y runs down, so y changes its sign here.
      finger = finger + engine::Vec2{c.perFrame.x, -c.perFrame.y};
      input.feed(engine::fingerMove(0, finger));
      frames(1);
      const float y = b.transform().position().y;
      // Checked in every frame, because a short lift would not show in the total distance.
      EXPECT_LE(y, lastY + 1e-5f);
      lastY = y;
    }
    const int steps = stepsSince(world, t0);
    const float fell = y0 - b.transform().position().y;
    if (c.slowDown) {
      EXPECT_GT(fell, 0);
      // A finger that holds the brick back slows the sink but does not stop it.
      EXPECT_LT(fell, float(steps) * game::Brick::STEP);
    } else {
      // The tolerance is just over one step, since the last frame may or may not have included
      // another one.
      EXPECT_NEAR(fell, float(steps) * game::Brick::STEP, 0.031f);
    }
    input.feed(engine::fingerUp(0, finger));
    frames(1);
    world.destroyNow(b.gameObject());
  }
}

TEST_F(BrickTest, SteeringStopsAtTheScreensHalfWidth) {
  game::Brick& b = spawn("brick_red", {0, 20});
  frames(1);
  const float half = b.UnitsPerPixel() * 720 * 0.5f;
  // The view is 26 units high over 1280 pixels, so half of its 720 pixel width is 7.3125 units.
  EXPECT_NEAR(half, 13.0f * 720 / 1280, 1e-3f);
  input.feed(engine::fingerDown(0, {360, 600}));
  frames(1);
  float fingerX = 360;
  // The second sweep brings the finger back to 360, where it began, yet the brick must end at the
  // left limit. Travel beyond the right limit is therefore dropped and not saved up to be undone
  // first.
  for (float dx : {5000.0f, -5000.0f}) {
    // However far the finger goes (in moves a hand could make, 50 pixels a frame).
    for (int i = 0; i < 100; ++i) {
      fingerX += dx / 100;
      input.feed(engine::fingerMove(0, {fingerX, 600}));
      frames(1);
    }
    EXPECT_NEAR(b.transform().position().x, dx > 0 ? half : -half, 1e-3f);
  }
}

// A step moves a body at most 2 world units (about 98 pixels here); the brick still goes as far
// as the finger, however fast the swipe.
TEST_F(BrickTest, TheBrickFollowsAFastSwipeOneToOne) {
  struct Case {
    const char* what;
    float pixels;
    int frames;  // at 60 per second
  };
  for (const Case c :
       {Case{"300 px in 300 ms", 300, 18}, Case{"300 px in 80 ms", 300, 5}, Case{"400 px in 50 ms", 400, 3},
        Case{"240 px within a frame", 240, 1}, Case{"back left, 400 px in 50 ms", -400, 3}}) {
    SCOPED_TRACE(c.what);
    // From the far side, so that the whole swipe fits within the screen's half width (7.3).
    game::Brick& b = spawn("brick_red", {c.pixels > 0 ? -3.0f : 3.0f, 20});
    frames(1);
    engine::Vec2 finger{360, 600};
    input.feed(engine::fingerDown(0, finger));
    frames(1);
    const float x0 = b.transform().position().x;
    for (int i = 0; i < c.frames; ++i) {
      finger.x += c.pixels / float(c.frames);
      input.feed(engine::fingerMove(0, finger));
      frames(1);
    }
    // The swipe outruns the steps: 400 pixels are about 8.1 units, or five steps of at most 2.
    // These frames let the brick catch up.
    frames(3);
    EXPECT_NEAR(b.transform().position().x - x0, c.pixels * b.UnitsPerPixel(), 1e-3f);
    EXPECT_FALSE(b.isDown);
    input.feed(engine::fingerUp(0, finger));
    frames(1);
    world.destroyNow(b.gameObject());
  }
}

TEST_F(BrickTest, AFastSwipeIntoTheTowerStopsAtItWithoutAFling) {
  // The brick is 2 wide, so its centre is at 2 when its right edge meets the block at 3.
  block(4, 20.5f, {2, 1});  // from x = 3 to 5, beside the brick
  game::Brick& b = spawn("brick_red", {0, 20});
  frames(1);
  engine::Vec2 finger{360, 600};
  input.feed(engine::fingerDown(0, finger));
  frames(1);
  finger.x += 400;  // 8 world units in one frame: through the block if nothing stopped it
  input.feed(engine::fingerMove(0, finger));
  frames(2);
  EXPECT_TRUE(b.isDown);
  EXPECT_NEAR(b.transform().position().x, 2.0f, 0.05f);
  // The brick must still be there after 20 more frames, and nearly at rest, so the impact has not
  // pushed it away.
  frames(20);
  EXPECT_NEAR(b.transform().position().x, 2.0f, 0.05f);
  EXPECT_NEAR(b.body->velocity().x, 0.0f, 0.5f);
}

TEST_F(BrickTest, FurnitureDoesNotLandTheBrickAnythingElseDoes) {
  block(0, 18, {6, 1}, "furniture");
  game::Brick& b = spawn("brick_red", {0, 19});
  // The gap of 0.5 closes after about 17 steps and 60 frames hold about 50, so the brick has long
  // met the furniture when it is checked.
  frames(60);
  EXPECT_FALSE(b.isDown);
  // An unchanged speed shows that the brick went on sinking instead of being stopped and released
  // again.
  EXPECT_FLOAT_EQ(b.speed, game::Brick::STEP);
  game::Brick& other = spawn("brick_blue", {5, 19});
  block(5, 18, {3, 1});
  frames(60);
  EXPECT_TRUE(other.isDown);
  EXPECT_FLOAT_EQ(other.speed, 0);
  // Landing also puts the rope away, since the brick no longer hangs.
  EXPECT_FALSE(other.rope->activeSelf());
}

TEST_F(BrickTest, TwoContactsWithinASecondRaiseDirtOnce) {
  game::Brick& b = spawn("brick_red", {0, 5});
  frames(1);
  engine::Collision2D c;
  c.contactCount = 2;
  // This contact's normal points straight up, so it is the one that raises dirt; together the two
  // points count once.
  c.points[0] = {{0, 4.5f}, {0, 1}, 0};
  c.points[1] = {{1, 4.5f}, {0.9f, 0.1f}, 0};  // a side contact raises none
  b.OnCollision(&c);
  EXPECT_EQ(dirtMade, 1);
  frames(30);  // half a second
  b.OnCollision(&c);
  EXPECT_EQ(dirtMade, 1);
  // 30 + 40 frames are about 1.17 s after the first contact, so the pause of a second is over.
  frames(40);
  b.OnCollision(&c);
  EXPECT_EQ(dirtMade, 2);
}

TEST_F(BrickTest, DestroyingABrickEmptiesTheSharedDirtListUntilTheNextBrick) {
  game::Brick& b = spawn("brick_red", {0, 5});
  game::Brick& keeps = spawn("brick_blue", {4, 5});
  frames(1);
  // Two bricks exist but the list holds 3 entries and not 6, because it belongs to the class and a
  // new brick does not add to it.
  EXPECT_EQ(game::Brick::CollisionParticlesDirt().size(), 3u);
  b.DestroyBrick();
  frames(1);
  EXPECT_TRUE(game::Brick::CollisionParticlesDirt().empty());
  engine::Collision2D c;
  c.contactCount = 1;
  c.points[0] = {{4, 4.5f}, {0, 1}, 0};
  // The surviving brick reads the same list, so its contact finds nothing to raise and must cope
  // with that.
  keeps.OnCollision(&c);
  EXPECT_EQ(dirtMade, 0);
  // Spawning another brick fills the list again for everyone.
  spawn("brick_red", {-4, 5});
  EXPECT_EQ(game::Brick::CollisionParticlesDirt().size(), 3u);
}

TEST_F(BrickTest, FastFallsBelowTheViewAreBroughtToTheFallZone) {
  game::Brick& b = spawn("brick_red", {3, -4});
  frames(1);
  // The landing is set by hand, which leaves the test free to choose the gravity and speed of the
  // fall.
  b.isDown = true;
  b.body->setGravityScale(1);
  b.body->setVelocity({0, -20});
  frames(2);
  // At 20 units a second two frames cover only about 0.7 units, so reaching -10 from -4 means that
  // the brick was moved there, with its x kept.
  EXPECT_NEAR(b.transform().position().y, -10, 0.5f);
  EXPECT_NEAR(b.transform().position().x, 3, 0.05f);
}

TEST_F(BrickTest, FreezeWhileFallingOnlyMarksTheBrick) {
  game::Brick& b = spawn("brick_red", {0, 20});
  frames(1);
  b.Freeze(true);
  EXPECT_TRUE(b.isFrozen);
  EXPECT_TRUE(b.ice->activeSelf());
  // The body must stay movable, or a brick frozen in the air would hang there and never land.
  EXPECT_FALSE(b.body->isKinematic());
  b.OnCollision(nullptr);
  b.Freeze(false);
  EXPECT_FALSE(b.ice->activeSelf());
  // Once the brick has landed, taking the ice off leaves the body kinematic, so it stays put.
  EXPECT_TRUE(b.body->isKinematic());
}

/// A brick made by hand around one character (characters are found at creation), with its face
/// playing `data`.
struct FacedBrick {
  game::Brick& brick;
  engine::SkeletonAnimation& face;
};

FacedBrick brickWithFace(PlayFixture& f, std::shared_ptr<engine::SkeletonData> data) {
  engine::World& world = f.world;
  auto& root = world.createObject("brick_red");
  root.setLayer(kBrickLayer);
  root.addComponent<engine::BoxCollider2D>(engine::Vec2{2, 1});
  root.addComponent<engine::Rigidbody2D>();
  // The character has to be a child of the root before the Brick is added below, or the brick
  // would not find it.
  auto& character = world.createObject("face", &root);
  auto& skeleton = character.addComponent<engine::SkeletonAnimation>(std::move(data));
  auto& rope = world.createObject("rope", &root);
  {
    engine::World::BuildScope scope(world);
    auto& b = root.addComponent<game::Brick>();
    b.rope = rope;
  }
  // The name b ends with the block above, so the brick is fetched again from its root.
  return {*root.getComponent<game::Brick>(), skeleton};
}

TEST_F(BrickTest, CharactersAppearOnceAtLandingThenIdle) {
  auto data = std::make_shared<engine::SkeletonData>();
  for (const char* name : {"start", "appear", "default", "special", "idle"}) data->addAnimation(name, 0.5f);
  data->finish();
  engine::GameObject* o = world.templates().create("Bricks/brick_red");
  auto& face = world.createObject("face", o);
  (void)face;
  world.destroyNow(*o);
  auto [b, skeleton] = brickWithFace(*this, data);
  frames(1);
  EXPECT_EQ(skeleton.currentAnimation(), "start");
  b.OnCollision(nullptr);
  // Landing queues two animations behind each other, and the count must not grow with later
  // contacts.
  EXPECT_EQ(skeleton.queuedCount(), 2u);
  b.OnCollision(nullptr);  // later contacts do not replay it
  EXPECT_EQ(skeleton.queuedCount(), 2u);
  frames(60 * 5);  // the idle routine has played at least once (it waits 1..4 s)
  const std::string_view now = skeleton.currentAnimation();
  EXPECT_TRUE(now == "special" || now == "idle" || now == "default") << now;
}

TEST_F(BrickTest, AStandingBricksIdleBeatsDoNotPileUpBehindALongRestingLoop) {
  // The shipped face's lengths: a resting loop longer than the idle routine's 1..4 s wait.
  auto data = std::make_shared<engine::SkeletonData>();
  const std::pair<const char*, float> lengths[] = {
      {"start", 0.8f}, {"appear", 0.5f}, {"default", 3.0f}, {"special", 1.2f}, {"idle", 1.0f}};
  for (auto [name, seconds] : lengths) data->addAnimation(name, seconds);
  data->finish();
  auto [b, skeleton] = brickWithFace(*this, data);
  frames(1);
  b.OnCollision(nullptr);
  size_t most = 0;
  int beats = 0;
  std::string_view last = skeleton.currentAnimation();
  for (int second = 0; second < 300; ++second) {  // five minutes of a tower standing
    for (int f = 0; f < 60; ++f) {
      frames(1);
      const std::string_view now = skeleton.currentAnimation();
      // A beat is counted when the animation changes to it, so one that plays over many frames
      // counts once.
      if (now != last && (now == "special" || now == "idle")) ++beats;
      last = now;
    }
    // If beats were queued faster than the 3 s loop lets them play, this number would keep growing
    // over the five minutes.
    most = std::max(most, skeleton.queuedCount());
  }
  EXPECT_LE(most, 2u) << "one beat and the loop after it at most";
  // A loop of 3 s and a beat of at most 1.2 s take about 4.2 s, which gives some 70 beats in 300
  // s. The limit of 50 leaves room for longer waits.
  EXPECT_GT(beats, 50) << "it still idles after every resting cycle or so";
}

}  // namespace
