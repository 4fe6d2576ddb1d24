#include "engine/physics2d/physics2d.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics2d/sweep_reference.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

constexpr int kBrickLayer = 8;
constexpr float kStep = 0.02f;

/// Writes every contact and trigger callback it gets.
class ContactLog : public Component {
 public:
  explicit ContactLog(std::vector<std::string>& log) : log_(log) {}
  void onCollisionEnter2D(const Collision2D& c) override {
    log_.push_back(gameObject().name() + " enter " + c.gameObject->name());
    last = c;
    ++enters;
  }
  void onCollisionExit2D(const Collision2D& c) override {
    log_.push_back(gameObject().name() + " exit " + c.gameObject->name());
  }
  void onTriggerEnter2D(Collider2D& other) override {
    log_.push_back(gameObject().name() + " trigger+ " + other.gameObject().name());
  }
  void onTriggerExit2D(Collider2D& other) override {
    log_.push_back(gameObject().name() + " trigger- " + other.gameObject().name());
  }
  Collision2D last;
  int enters = 0;

 private:
  std::vector<std::string>& log_;
};

struct Physics2DTest : ::testing::Test {
  World world;
  Physics2D& physics = world.addService(std::make_unique<Physics2D>(world));
  std::vector<std::string> log;
  std::map<std::string, Ref<GameObject>> named;

  GameObject* obj(const std::string& name) { return named[name].get(); }

  GameObject& ground(Vec2 at = {0, 0}, Vec2 size = {20, 1}) {
    GameObject& g = world.createObject("ground");
    g.setLayer(kBrickLayer);
    g.transform().setPosition({at.x, at.y, 0});
    g.addComponent<BoxCollider2D>(size);
    named["ground"] = g;
    return g;
  }
  GameObject& box(const std::string& name, Vec2 at, Rigidbody2DDef def = {}, Vec2 size = {1, 1}) {
    GameObject& o = world.createObject(name);
    o.setLayer(kBrickLayer);
    o.transform().setPosition({at.x, at.y, 0});
    o.addComponent<BoxCollider2D>(size);
    o.addComponent<Rigidbody2D>(def);
    named[name] = o;
    return o;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) physics.fixedStep(kStep);
  }
  int count(const std::string& entry) const { return int(std::count(log.begin(), log.end(), entry)); }
};

TEST_F(Physics2DTest, BodyFallsAndRestsOnStaticBox) {
  ground();  // top at y = 0.5
  GameObject& b = box("brick", {0, 5});
  steps(10);
  EXPECT_LT(b.transform().position().y, 5.0f);
  steps(200);
  EXPECT_NEAR(b.transform().position().y, 1.0f, 0.03f);
  EXPECT_NEAR(b.getComponent<Rigidbody2D>()->velocity().y, 0.0f, 0.05f);
}

TEST_F(Physics2DTest, ContactEnterAndExitAfterTheStepWithPointsAndNormal) {
  ground().addComponent<ContactLog>(log);
  GameObject& b = box("brick", {0, 1.6f});
  auto& rec = b.addComponent<ContactLog>(log);
  steps(30);
  ASSERT_EQ(count("brick enter ground"), 1);
  EXPECT_EQ(count("ground enter brick"), 1);
  ASSERT_GE(rec.last.contactCount, 1);
  for (const ContactPoint2D& p : rec.last.contacts()) {
    EXPECT_NEAR(p.point.y, 0.5f, 0.05f);
    EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);  // from the ground towards the brick
  }
  EXPECT_EQ(rec.last.otherCollider, b.getComponent<Collider2D>());
  EXPECT_EQ(rec.last.rigidbody, nullptr);        // the ground is static
  EXPECT_GT(rec.last.relativeVelocity.y, 0.0f);  // the ground approaches the falling brick
  b.getComponent<Rigidbody2D>()->setPosition({0, 4});
  steps(1);
  EXPECT_EQ(count("brick exit ground"), 1);
  EXPECT_EQ(count("ground exit brick"), 1);
}

TEST_F(Physics2DTest, TriggersReportEnterForEachBodyAndExit) {
  GameObject& zone = world.createObject("zone");
  zone.addComponent<BoxCollider2D>(Vec2{10, 1}, Collider2DDef{.isTrigger = true});
  zone.addComponent<ContactLog>(log);
  box("a", {-2, 1.2f}).addComponent<ContactLog>(log);
  box("b", {2, 1.2f});
  steps(1);
  EXPECT_TRUE(log.empty());
  for (int i = 0; i < 60 && count("zone trigger+ a") == 0; ++i) steps(1);
  EXPECT_EQ(count("zone trigger+ a"), 1);
  EXPECT_EQ(count("zone trigger+ b"), 1);  // same step, one event each
  EXPECT_EQ(count("a trigger+ zone"), 1);
  EXPECT_EQ(count("a enter zone"), 0);  // triggers never collide
  steps(60);
  EXPECT_EQ(count("zone trigger- a"), 1);
}

TEST_F(Physics2DTest, LayerMatrixSeparatesLayers) {
  ground();
  GameObject& ghost = box("ghost", {0, 3});
  ghost.setLayer(20);
  ghost.getComponent<Collider2D>()->refreshFilter();
  physics.setLayerCollision(20, kBrickLayer, false);
  steps(100);
  EXPECT_LT(ghost.transform().position().y, 0.0f);  // fell through
  EXPECT_TRUE(physics.layersCollide(20, 20));
  EXPECT_FALSE(physics.layersCollide(kBrickLayer, 20));
}

struct CastCase {
  const char* name;
  uint32_t mask;
  bool hitTriggers;
  float expectedY;  // NAN: no hit
};

TEST_F(Physics2DTest, BoxCastDownFindsTheTopOfTheStackOnTheMask) {
  ground();
  for (int i = 0; i < 5; ++i)
    box("brick" + std::to_string(i), {0.3f * float(i % 2), 1.0f + float(i)}, {.type = RigidbodyType2D::Kinematic});
  GameObject& cloud = world.createObject("cloud");  // between the stack and the caster, another layer
  cloud.setLayer(3);
  cloud.transform().setPosition({0, 8, 0});
  cloud.addComponent<BoxCollider2D>(Vec2{2, 0.5f});
  GameObject& sensor = world.createObject("sensor");
  sensor.setLayer(kBrickLayer);
  sensor.transform().setPosition({0, 7, 0});
  sensor.addComponent<BoxCollider2D>(Vec2{2, 0.5f}, Collider2DDef{.isTrigger = true});

  const CastCase cases[] = {
      {"brick layer", 1u << kBrickLayer, false, 5.5f},
      {"brick layer with triggers", 1u << kBrickLayer, true, 7.25f},
      {"every layer", kAllLayers, false, 8.25f},
      {"an empty layer", 1u << 4, false, NAN},
  };
  for (const CastCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto hit = physics.boxCast({0, 20}, {20, 1}, 0, {0, -1}, kInfiniteDistance, c.mask, c.hitTriggers);
    if (std::isnan(c.expectedY)) {
      EXPECT_FALSE(hit);
      continue;
    }
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, c.expectedY, 0.02f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(hit->distance, 20 - 0.5f - c.expectedY, 0.02f);
  }
  auto top = physics.boxCast({0, 20}, {20, 1}, 0, {0, -1}, kInfiniteDistance, 1u << kBrickLayer);
  ASSERT_TRUE(top);
  EXPECT_EQ(&top->collider->gameObject(), obj("brick4"));
  EXPECT_FALSE(physics.boxCast({0, 20}, {20, 1}, 0, {0, -1}, 5, 1u << kBrickLayer));  // too short
}

// The sweep casts only the candidates that can still beat its best hit; it must report what
// casting every candidate reports: the same collider (of equally near ones, the same one), at
// the same point and distance. Ten columns of equal rows make ties on purpose.
TEST_F(Physics2DTest, PrunedBoxCastReportsWhatCastingEveryCandidateReports) {
  enum class Tower { Standing, Leaning, Fallen };
  struct Sweep {
    Vec2 from, size;
    float angleDeg;
    Vec2 direction;
    float distance;
  };
  const Sweep sweeps[] = {
      {{0, 80}, {20, 1}, 0, {0, -1}, kInfiniteDistance},  // the dispenser's, from high above
      {{3, 12}, {20, 1}, 0, {0, -1}, kInfiniteDistance},  // from inside the tower
      {{-30, 3}, {1, 6}, 0, {1, 0}, kInfiniteDistance},   // sideways into it
      {{20, 40}, {2, 2}, 30, {-1, -2}, kInfiniteDistance},
      {{0, 80}, {20, 1}, 0, {0, -1}, 40},           // too short to reach the top
      {{0.4f, 40}, {0.2f, 0.2f}, 0, {0, -1}, 100},  // narrow, down a gap or onto an edge
  };
  for (Tower kind : {Tower::Standing, Tower::Leaning, Tower::Fallen}) {
    World w;
    Physics2D& p = w.addService(std::make_unique<Physics2D>(w));
    GameObject& g = w.createObject("ground");
    g.setLayer(kBrickLayer);
    g.addComponent<BoxCollider2D>(Vec2{200, 1});
    for (int i = 0; i < 200; ++i) {
      const int column = i % 10, row = i / 10;
      GameObject& b = w.createObject("brick" + std::to_string(i));
      b.setLayer(kBrickLayer);
      const float lean = kind == Tower::Leaning ? 0.3f * float(row) : 0.0f;
      b.transform().setPosition({float(column - 5) * 2 + lean, 1.0f + float(row), 0});
      if (kind == Tower::Leaning) b.transform().setLocalRotation(float(row % 3) * 4 - 4);
      b.addComponent<BoxCollider2D>(Vec2{1.6f, 0.8f});
      Rigidbody2DDef def;
      def.type = kind == Tower::Fallen ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic;
      def.velocity = {float(column - 5), 0};  // fallen: the columns burst apart
      if (kind != Tower::Fallen) def.velocity = {};
      b.addComponent<Rigidbody2D>(def);
    }
    for (int i = 0; i < (kind == Tower::Fallen ? 300 : 1); ++i) p.fixedStep(kStep);
    for (const Sweep& s : sweeps) {
      SCOPED_TRACE(testing::Message() << "tower " << int(kind) << ", sweep from " << s.from.x << "," << s.from.y);
      const auto pruned = p.boxCast(s.from, s.size, s.angleDeg, s.direction, s.distance, 1u << kBrickLayer);
      const auto every = detail::boxCastEveryCandidate(p, s.from, s.size, s.angleDeg, s.direction, s.distance,
                                                       1u << kBrickLayer);
      ASSERT_EQ(pruned.has_value(), every.has_value());
      if (!pruned) continue;
      EXPECT_EQ(pruned->collider, every->collider);
      EXPECT_EQ(pruned->distance, every->distance);
      EXPECT_EQ(pruned->point, every->point);
      EXPECT_EQ(pruned->normal, every->normal);
    }
  }
}

/// Counts its physics steps.
class StepCounter : public Component {
 public:
  void fixedUpdate() override { ++steps; }
  int steps = 0;
};

// A component that rests with its body is left out of the physics step while the body sleeps,
// and steps again as soon as code wakes the body or, from the next step, a contact does; one
// that does not rest steps on a sleeping body as before.
TEST_F(Physics2DTest, ComponentsRestingWithTheirBodyStepOnlyWhileItMoves) {
  ground();
  GameObject& lying = box("lying", {0, 1});
  auto& resting = lying.addComponent<StepCounter>();
  resting.setRestsWithBody(true);
  auto& always = lying.addComponent<StepCounter>();
  for (int i = 0; i < 200 && lying.getComponent<Rigidbody2D>()->isAwake(); ++i) world.stepPhysics();
  ASSERT_FALSE(lying.getComponent<Rigidbody2D>()->isAwake());
  world.stepPhysics();  // the step after it fell asleep
  const int rested = resting.steps, stepped = always.steps;
  for (int i = 0; i < 10; ++i) world.stepPhysics();
  EXPECT_EQ(resting.steps, rested);
  EXPECT_EQ(always.steps, stepped + 10);

  struct Wake {
    const char* name;
    void (*wake)(Rigidbody2D&);
  };
  const Wake wakes[] = {
      {"wake up", [](Rigidbody2D& b) { b.wakeUp(); }},
      {"velocity",
       [](Rigidbody2D& b) {
         b.setVelocity({1, 0});
       }},
      {"force",
       [](Rigidbody2D& b) {
         b.addForce({0, 1}, ForceMode2D::Impulse);
       }},
      {"teleport",
       [](Rigidbody2D& b) {
         b.setPosition(b.position() + Vec2{3, 0});
       }},
      {"move",
       [](Rigidbody2D& b) {
         b.movePosition(b.position() + Vec2{0.1f, 0});
       }},
  };
  Rigidbody2D& body = *lying.getComponent<Rigidbody2D>();
  for (const Wake& w : wakes) {
    SCOPED_TRACE(w.name);
    for (int i = 0; i < 300 && body.isAwake(); ++i) world.stepPhysics();
    world.stepPhysics();
    ASSERT_FALSE(body.isAwake());
    const int before = resting.steps;
    w.wake(body);
    world.stepPhysics();
    EXPECT_EQ(resting.steps, before + 1);
  }

  // Something falls on it: the contact wakes it during a step, and it steps from the next.
  for (int i = 0; i < 300 && body.isAwake(); ++i) world.stepPhysics();
  world.stepPhysics();
  ASSERT_FALSE(body.isAwake());
  const int before = resting.steps;
  box("falling", body.position() + Vec2{0, 3});
  for (int i = 0; i < 60; ++i) world.stepPhysics();
  EXPECT_GT(resting.steps, before + 10);  // awake from the landing until it sleeps again
}

/// Wakes the bodies it is given in its next physics step, and destroys a component there.
class Waker : public Component {
 public:
  void fixedUpdate() override {
    for (Rigidbody2D* b : wake) b->wakeUp();
    wake.clear();
    if (doomed) world().destroyNow(*std::exchange(doomed, nullptr));
  }
  std::vector<Rigidbody2D*> wake;
  Component* doomed = nullptr;
};

// Code that wakes a body inside the physics step: a component resting with it that comes
// later in the order steps in that same step, one that came before from the next step on.
TEST_F(Physics2DTest, ABodyWokenDuringTheStepStepsItsRestingComponentsLaterInTheOrderAtOnce) {
  auto restingBox = [&](const std::string& name, float x) -> StepCounter& {
    GameObject& o = box(name, {x, 5}, {.gravityScale = 0});
    auto& counter = o.addComponent<StepCounter>();
    counter.setRestsWithBody(true);
    return counter;
  };
  StepCounter& early = restingBox("early", 0);
  Waker& waker = world.createObject("waker").addComponent<Waker>();
  StepCounter& late = restingBox("late", 3);
  StepCounter& doomed = restingBox("doomed", 6);
  StepCounter& told = restingBox("told", 9);
  Rigidbody2D* bodies[] = {obj("early")->getComponent<Rigidbody2D>(), obj("late")->getComponent<Rigidbody2D>(),
                           obj("doomed")->getComponent<Rigidbody2D>(), obj("told")->getComponent<Rigidbody2D>()};
  world.stepPhysics();
  for (Rigidbody2D* b : bodies) b->sleep();
  world.stepPhysics();
  const int earlySteps = early.steps, lateSteps = late.steps, toldSteps = told.steps;
  EXPECT_EQ(doomed.steps, lateSteps);

  waker.wake = {bodies[0], bodies[1], bodies[2]};
  waker.doomed = &doomed;  // woken too, but gone before its turn
  told.setRestsWithBody(false);
  world.stepPhysics();
  EXPECT_EQ(early.steps, earlySteps);
  EXPECT_EQ(late.steps, lateSteps + 1);
  EXPECT_EQ(told.steps, toldSteps + 1);
  world.stepPhysics();
  EXPECT_EQ(early.steps, earlySteps + 1);
  EXPECT_EQ(late.steps, lateSteps + 2);
}

// Every way game code places an object is taken over by its body at the next step, also for
// a sleeping body (a tower at rest) and for several moved in the same step.
TEST_F(Physics2DTest, EveryWayCodePlacesAnObjectIsTakenOverAtTheNextStep) {
  struct Placement {
    const char* name;
    float holderTurn;  ///< degrees
    void (*place)(Transform& brick, Transform& otherHolder);
    Vec2 offset;     ///< from where the brick stood, world units
    float rotation;  ///< degrees, world
  };
  const Placement placements[] = {
      {"local position",
       0,
       [](Transform& t, Transform&) {
         t.setLocalPosition({1, 2, 0});
       },
       {1, 2},
       0},
      {"world position",
       90,
       [](Transform& t, Transform&) {
         t.setPosition(t.position() + Vec3{0, 3, 0});
       },
       {0, 3},
       90},
      {"rotation", 0, [](Transform& t, Transform&) { t.setRotation(30); }, {0, 0}, 30},
      {"local rotation under a turned holder",
       20,
       [](Transform& t, Transform&) { t.setLocalRotation(10); },
       {0, 0},
       30},
      {"taken out of its holder",
       0,
       [](Transform& t, Transform&) {
         t.setParent(nullptr);
         t.setPosition(t.position() + Vec3{-1, 0, 0});
       },
       {-1, 0},
       0},
      // The local pose stays: the world pose is the other holder's, 5 units right and up.
      {"put into another holder", 0, [](Transform& t, Transform& other) { t.setParent(&other, false); }, {5, 5}, 0},
  };
  std::vector<GameObject*> bricks, otherHolders;
  std::vector<Vec2> stood;
  for (size_t i = 0; i < std::size(placements); ++i) {
    GameObject& holder = world.createObject("holder");
    holder.transform().setPosition({float(i) * 10, 20, 0});
    otherHolders.push_back(&world.createObject("other holder"));
    otherHolders.back()->transform().setPosition({float(i) * 10 + 5, 25, 0});
    holder.transform().setRotation(placements[i].holderTurn);
    GameObject& brick = box(placements[i].name, {0, 0}, {.gravityScale = 0});
    brick.transform().setParent(&holder.transform());
    brick.transform().setLocalPosition({});
    brick.transform().setLocalRotation(0);
    bricks.push_back(&brick);
    stood.push_back(brick.transform().position().xy());
  }
  // A static collider moved, and an object with two of them rescaled (both are built anew
  // while the moves are taken over).
  GameObject& wall = ground({-30, 0}, {1, 4});
  GameObject& pair = ground({-40, 0}, {1, 1});
  pair.addComponent<CircleCollider2D>(0.5f);
  steps(1);
  for (GameObject* b : bricks) b->getComponent<Rigidbody2D>()->sleep();
  steps(1);

  for (size_t i = 0; i < std::size(placements); ++i)
    placements[i].place(bricks[i]->transform(), otherHolders[i]->transform());
  wall.transform().setPosition({-30, 10, 0});
  pair.transform().setLocalScale({3, 3, 1});
  steps(1);
  for (size_t i = 0; i < std::size(placements); ++i) {
    SCOPED_TRACE(placements[i].name);
    const Rigidbody2D& body = *bricks[i]->getComponent<Rigidbody2D>();
    EXPECT_TRUE(body.isAwake());
    EXPECT_NEAR(body.position().x, stood[i].x + placements[i].offset.x, 1e-4f);
    EXPECT_NEAR(body.position().y, stood[i].y + placements[i].offset.y, 1e-4f);
    EXPECT_NEAR(body.rotation(), placements[i].rotation, 1e-3f);
  }
  EXPECT_NE(physics.overlapPoint({-30, 11.5f}), nullptr);
  EXPECT_EQ(physics.overlapPoint({-30, 0}), nullptr);
  EXPECT_NE(physics.overlapPoint({-41.2f, 0}), nullptr);  // the box scaled up
}

// A body moved and then destroyed (or taken off its object) before the step leaves nothing
// behind in the step.
TEST_F(Physics2DTest, BodiesMovedThenRemovedBeforeTheStepAreForgotten) {
  GameObject& gone = box("gone", {0, 5}, {.gravityScale = 0});
  GameObject& unbodied = box("unbodied", {3, 5}, {.gravityScale = 0});
  GameObject& kept = box("kept", {6, 5}, {.gravityScale = 0});
  steps(1);
  gone.transform().setPosition({0, 8, 0});
  unbodied.transform().setPosition({3, 8, 0});
  kept.transform().setPosition({6, 8, 0});
  world.destroyNow(gone);
  world.destroyNow(*unbodied.getComponent<Rigidbody2D>());
  steps(1);
  EXPECT_NEAR(kept.getComponent<Rigidbody2D>()->position().y, 8, 1e-5f);
  EXPECT_NE(physics.overlapPoint({3, 8}), nullptr);  // its collider stands as a static one, where it was put
  unbodied.transform().setPosition({3, 12, 0});
  steps(1);
  EXPECT_NE(physics.overlapPoint({3, 12}), nullptr);
  EXPECT_EQ(physics.bodyCount(), 2u);
}

TEST_F(Physics2DTest, CircleCastAllWithoutDirectionListsOverlaps) {
  for (int i = 0; i < 5; ++i)
    box(std::string("b").append(std::to_string(i)), {2.0f * float(i), 0}, {.type = RigidbodyType2D::Static});
  auto hits = physics.circleCastAll({0, 0}, 2.6f, {0, 0}, 5, 1u << kBrickLayer);
  EXPECT_EQ(hits.size(), 2u);  // b0 and b1 (whose near edge is at 1.5)
  auto ray = physics.raycast({-5, 0}, {1, 0});
  ASSERT_TRUE(ray);
  EXPECT_NEAR(ray->point.x, -0.5f, 1e-3f);
  EXPECT_NEAR(ray->normal.x, -1.0f, 1e-3f);
  EXPECT_EQ(physics.overlapPoint({4.2f, 0.1f}), obj("b2")->getComponent<Collider2D>());
  EXPECT_EQ(physics.overlapPoint({5, 0}), nullptr);
  EXPECT_NE(physics.overlapBox({7, 0}, {1.2f, 1}, 45), nullptr);
}

TEST_F(Physics2DTest, KinematicSwitchStopsGravityAndBack) {
  GameObject& b = box("brick", {0, 10});
  auto& rb = *b.getComponent<Rigidbody2D>();
  steps(5);
  rb.setIsKinematic(true);
  rb.setVelocity({0, 0});
  const float y = b.transform().position().y;
  steps(20);
  EXPECT_FLOAT_EQ(b.transform().position().y, y);
  rb.setIsKinematic(false);
  steps(5);
  EXPECT_LT(b.transform().position().y, y);
}

TEST_F(Physics2DTest, MovePositionArrivesInOneStepAndKeepsOwnVelocity) {
  for (RigidbodyType2D type : {RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic}) {
    GameObject& b = box("brick", {0, 10}, {.type = type, .gravityScale = 0});
    auto& rb = *b.getComponent<Rigidbody2D>();
    rb.movePosition({1, 9.97f});
    EXPECT_FLOAT_EQ(b.transform().position().x, 0.0f);  // at the next step, not now
    steps(1);
    EXPECT_NEAR(b.transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.transform().position().y, 9.97f, 1e-4f);
    EXPECT_NEAR(rb.velocity().length(), 0.0f, 1e-4f);
    steps(5);
    EXPECT_NEAR(b.transform().position().x, 1.0f, 1e-4f);
    world.destroyNow(b);
  }
  // Gravity, which moves only dynamic bodies, is no part of a kinematic body's velocity.
  GameObject& k = box("lift", {0, 10}, {.type = RigidbodyType2D::Kinematic});
  auto& lift = *k.getComponent<Rigidbody2D>();
  lift.movePosition({0, 10.5f});
  steps(1);
  EXPECT_NEAR(lift.velocity().length(), 0.0f, 1e-4f);
}

// Box2D goes at most 2 world units (a quarter turn) per step; a longer move must stop short
// rather than leave the body flung backwards at full speed.
TEST_F(Physics2DTest, MoveLongerThanOneStepCanGoStopsShortWithoutFling) {
  // No angular drag: it would take its share of the turn's speed within the step.
  GameObject& b = box("brick", {0, 10}, {.gravityScale = 0, .angularDrag = 0});
  auto& rb = *b.getComponent<Rigidbody2D>();
  rb.movePosition({10, 10});
  rb.moveRotation(170);
  steps(1);
  EXPECT_NEAR(b.transform().position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(rb.rotation(), 90.0f, 1e-2f);
  EXPECT_NEAR(rb.velocity().length(), 0.0f, 1e-4f);
  EXPECT_NEAR(rb.angularVelocity(), 0.0f, 1e-3f);
  steps(5);
  EXPECT_NEAR(b.transform().position().x, 2.0f, 1e-3f);
}

// A move that a contact stops leaves the body with nothing of the move: at rest against the
// contact (gravity aside), never flung back, aside or spinning at the move's speed.
TEST_F(Physics2DTest, MoveStoppedByAContactLeavesNoVelocityFromTheMove) {
  struct Case {
    const char* name;
    Vec2 start, direction;  // 0.6 units from the contact
  } cases[] = {
      {"down onto the ground", {0, 1.6f}, {0, -1}},
      {"sideways into a wall", {1.4f, 3}, {1, 0}},
      {"down and sideways onto the ground", {0, 1.6f}, {0.6f, -0.8f}},
      {"down onto the wall's edge, off centre", {2.2f, 5.6f}, {0, -1}},
  };
  for (const Case& c : cases) {
    // World units per step: short of the contact, just reaching it, and up to past the 2 units
    // a step can go.
    for (float stepDistance : {0.2f, 0.6f, 1.0f, 2.0f, 5.0f}) {
      for (float gravityScale : {0.0f, 1.0f}) {
        const std::string what = std::string(c.name) + ", " + std::to_string(stepDistance) + " units a step, gravity " +
                                 std::to_string(gravityScale);
        World w;
        Physics2D& p = w.addService(std::make_unique<Physics2D>(w));
        w.createObject("ground").addComponent<BoxCollider2D>(Vec2{20, 1});  // top at y = 0.5
        GameObject& wall = w.createObject("wall");
        wall.transform().setPosition({3, 3, 0});
        wall.addComponent<BoxCollider2D>(Vec2{1, 3});  // x 2.5 .. 3.5, y 1.5 .. 4.5
        GameObject& b = w.createObject("brick");
        b.transform().setPosition({c.start.x, c.start.y, 0});
        b.addComponent<BoxCollider2D>(Vec2{1, 1});
        auto& rb = b.addComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = gravityScale});
        rb.movePosition(c.start + c.direction * stepDistance);
        p.fixedStep(kStep);
        const Vec2 v = rb.velocity();
        EXPECT_GT(v.x * c.direction.x + v.y * c.direction.y, -0.5f) << what << ": flung back at " << v.x << ", " << v.y;
        EXPECT_LT(v.length(), 1.0f) << what << ": left moving at " << v.x << ", " << v.y;
        EXPECT_LT(std::fabs(rb.angularVelocity()), 30.0f) << what << ": left turning";
        float highest = b.transform().position().y;
        for (int i = 0; i < 50; ++i) {
          p.fixedStep(kStep);
          highest = std::max(highest, b.transform().position().y);
        }
        EXPECT_LT(highest, c.start.y + 0.05f) << what << ": thrown up";
      }
    }
  }
}

// What a contact does beyond stopping the move is its own response and stays: a half-bouncy
// floor sends the body back up at half the speed it was moved into it with.
TEST_F(Physics2DTest, MoveIntoABouncyContactKeepsTheBounce) {
  ground().getComponent<BoxCollider2D>()->setBounciness(0.5f);  // top at y = 0.5
  GameObject& b = box("brick", {0, 1.2f}, {.gravityScale = 0});
  auto& rb = *b.getComponent<Rigidbody2D>();
  rb.movePosition({0, 0.9f});  // 15 m/s down, through the 0.2 gap into the floor
  steps(1);
  EXPECT_NEAR(rb.velocity().y, 7.5f, 1.5f);
}

// A body's cast sweeps its own shape: it never meets itself, passes triggers and what its layer
// does not collide with, and stops at the first collider it would touch.
TEST_F(Physics2DTest, ABodysCastMeetsOnlyWhatItWouldCollideWith) {
  constexpr int kGhostLayer = 20;
  physics.setLayerCollision(kGhostLayer, kBrickLayer, false);
  struct Case {
    const char* what;
    int layer;  // of the collider in the way, from x = 4 to 5
    bool trigger;
    float expected;  // NAN: no hit
  };
  for (const Case c : {Case{"a collider", kBrickLayer, false, 3.5f}, Case{"a trigger", kBrickLayer, true, NAN},
                       Case{"a layer it passes", kGhostLayer, false, NAN}}) {
    SCOPED_TRACE(c.what);
    GameObject& mover = box("mover", {0, 5}, {.gravityScale = 0});  // from x = -0.5 to 0.5
    GameObject& wall = world.createObject("wall");
    wall.setLayer(c.layer);
    wall.transform().setPosition({4.5f, 5, 0});
    Collider2DDef def;
    def.isTrigger = c.trigger;
    wall.addComponent<BoxCollider2D>(Vec2{1, 4}, def);
    auto hit = mover.getComponent<Rigidbody2D>()->cast({2, 0}, 10);
    if (std::isnan(c.expected)) {
      EXPECT_FALSE(hit.has_value());
    } else {
      ASSERT_TRUE(hit.has_value());
      EXPECT_NEAR(hit->distance, c.expected, 0.02f);
      EXPECT_EQ(hit->collider, wall.getComponent<Collider2D>());
    }
    EXPECT_FALSE(mover.getComponent<Rigidbody2D>()->cast({2, 0}, 2).has_value());  // short of it
    world.destroyNow(mover);
    world.destroyNow(wall);
  }
}

TEST_F(Physics2DTest, TeleportedTransformIsTakenOver) {
  GameObject& b = box("brick", {0, 10}, {.gravityScale = 0});
  b.transform().setPosition({3, -10, 0});
  steps(1);
  EXPECT_NEAR(b.getComponent<Rigidbody2D>()->position().x, 3.0f, 1e-5f);
  EXPECT_NEAR(b.transform().position().y, -10.0f, 1e-5f);
}

/// Destroys its object and spawns another on the first contact.
class DestroyOnContact : public Component {
 public:
  static inline int spawnedCount = 0;
  void onCollisionEnter2D(const Collision2D& c) override {
    world().destroyNow(*c.gameObject);
    GameObject& spawned = world().createObject("spawned");
    spawnedCount++;
    spawned.addComponent<BoxCollider2D>();
    spawned.addComponent<Rigidbody2D>();
    world().destroyNow(gameObject());
  }
};

TEST_F(Physics2DTest, DestroyingAndCreatingInsideCallbacksIsSafe) {
  ground().addComponent<ContactLog>(log);
  box("a", {-1, 1.05f}).addComponent<DestroyOnContact>();
  box("b", {1, 1.05f}).addComponent<DestroyOnContact>();
  steps(10);
  EXPECT_EQ(obj("a"), nullptr);
  EXPECT_EQ(obj("ground"), nullptr);
  // b then lands on the first spawned box and replaces it in turn: one body is left.
  EXPECT_EQ(DestroyOnContact::spawnedCount, 2);
  EXPECT_EQ(physics.bodyCount(), 1u);
}

TEST_F(Physics2DTest, FixedJointHoldsTwoBodies) {
  ground({0, -20});
  GameObject& a = box("a", {0, 5}, {.gravityScale = 0});
  a.getComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
  GameObject& b = box("b", {1, 5});
  b.addComponent<FixedJoint2D>(a.getComponent<Rigidbody2D>());
  steps(100);
  EXPECT_NEAR(b.transform().position().y, 5.0f, 0.05f);
  EXPECT_NEAR(b.transform().position().x, 1.0f, 0.05f);
  b.getComponent<FixedJoint2D>()->setEnabled(false);
  steps(40);
  EXPECT_LT(b.transform().position().y, 4.0f);
}

TEST_F(Physics2DTest, DeactivatingDisablesTheBodyAndChildCollidersRideTheParentBody) {
  GameObject& b = box("brick", {0, 5}, {.gravityScale = 0});
  GameObject& part = world.createObject("part", &b);
  part.transform().setLocalPosition({2, 0, 0});
  part.setLayer(kBrickLayer);
  part.addComponent<CircleCollider2D>(0.5f);
  EXPECT_EQ(part.getComponent<Collider2D>()->attachedRigidbody(), b.getComponent<Rigidbody2D>());
  EXPECT_EQ(physics.overlapPoint({2, 5}), part.getComponent<Collider2D>());
  b.setActive(false);
  EXPECT_EQ(physics.overlapPoint({0, 5}), nullptr);
  b.setActive(true);
  EXPECT_NE(physics.overlapPoint({0, 5}), nullptr);
  b.transform().setLocalScale({2, 2, 1});
  steps(1);
  EXPECT_NE(physics.overlapPoint({0.9f, 5}), nullptr);  // scaled with the transform
}

}  // namespace
