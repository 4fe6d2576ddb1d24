/*
 * Tests ray queries and contact callbacks of the 3D physics service in a bare world, with no
 * rendering. Tests build objects through the fixture, advance time with steps(), then read the
 * shared string log, the recorder's last contact or the transforms. Only fixedStep() is called,
 * not a world step, so nothing moves between calls.
 */
#include "engine/physics3d/physics3d.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.hpp"

using namespace engine;

namespace {

class ContactLog3D : public Component, public Collision3DListener {
 public:
  explicit ContactLog3D(std::vector<std::string>& log) : log_(log) {}
  void onCollisionEnter3D(const Collision3D& c) override {
    log_.push_back(gameObject().name() + " enter " + c.gameObject->name());
    last = c;
  }
  void onCollisionExit3D(const Collision3D& c) override {
    log_.push_back(gameObject().name() + " exit " + c.gameObject->name());
  }
  // Set on enter only, so it still holds the latest enter after an exit has been logged.
  Collision3D last;

 private:
  std::vector<std::string>& log_;
};

/// Destroys its object at its first contact, like a mud lump that misses.
class DestroyOnHit3D : public Component, public Collision3DListener {
 public:
  // Destroys the object that owns this very component, so nothing here may touch members after the
  // call.
  void onCollisionEnter3D(const Collision3D&) override { world().destroyNow(gameObject()); }
};

struct Physics3DTest : ::testing::Test {
  World world;
  // Initialised from world, so it must stay declared below it.
  Physics3D& physics = world.addService(std::make_unique<Physics3D>(world));
  std::vector<std::string> log;

  GameObject& sphere(const std::string& name, Vec3 at, float radius, int layer = 0) {
    GameObject& o = world.createObject(name);
    o.setLayer(layer);
    o.transform().setPosition(at);
    o.addComponent<SphereCollider3D>(radius);
    return o;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) physics.fixedStep(0.02f);
  }
};

struct RayCase {
  const char* name;
  Vec3 origin, direction;
  float maxDistance;
  uint32_t mask;
  bool hits;
};

// The sphere's centre is at z 0 with radius 1, so a ray from z -10 meets it at z -1, 9 units on. A
// reach of 5 falls short, and x 4 passes one unit clear of its side at x 3. The last case has a
// direction of length 2 and still expects 9: distance is in world units, not multiples of the
// direction.
TEST_F(Physics3DTest, RayAlongTheViewAxisHitsASphere) {
  sphere("villain", {2, 3, 0}, 1, 5);
  const RayCase cases[] = {
      {"straight at it", {2, 3, -10}, {0, 0, 1}, 1000, kAllLayers3D, true},
      {"beside it", {4, 3, -10}, {0, 0, 1}, 1000, kAllLayers3D, false},
      {"too short", {2, 3, -10}, {0, 0, 1}, 5, kAllLayers3D, false},
      {"other layers only", {2, 3, -10}, {0, 0, 1}, 1000, ~(1u << 5), false},
      {"its layer", {2, 3, -10}, {0, 0, 2}, 1000, 1u << 5, true},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto hit = physics.raycast(c.origin, c.direction, c.maxDistance, c.mask);
    ASSERT_EQ(hit.has_value(), c.hits);
    if (!hit) continue;
    EXPECT_NEAR(hit->point.z, -1.0f, 1e-3f);
    EXPECT_NEAR(hit->distance, 9.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit->collider->gameObject().name(), "villain");
  }
}

TEST_F(Physics3DTest, ContactIsDeliveredAfterTheStepToListeners) {
  GameObject& floor = world.createObject("floor");
  floor.addComponent<BoxCollider3D>(Vec3{10, 1, 10});
  floor.addComponent<ContactLog3D>(log);
  GameObject& mud = sphere("Mud", {0, 3, 0}, 0.5f);
  mud.addComponent<Rigidbody3D>();
  auto& rec = mud.addComponent<ContactLog3D>(log);
  // 100 steps of 0.02 make 2 seconds, enough to fall and settle. The counts of exactly 1 below
  // also show that lasting contact does not repeat the enter.
  steps(100);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Mud enter floor"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "floor enter Mud"), 1);
  ASSERT_GE(rec.last.contactCount, 1);
  EXPECT_NEAR(rec.last.points[0].normal.y, 1.0f, 1e-2f);   // from the floor towards the lump
  // The floor's top is at 0.5 and the radius is 0.5, hence a centre at 1.
  EXPECT_NEAR(mud.transform().position().y, 1.0f, 0.05f);  // written back: resting on the floor
  // Kinematic first, so that the lump stays where it is put and the contact ends.
  mud.getComponent<Rigidbody3D>()->setIsKinematic(true);
  mud.transform().setPosition({0, 5, 0});
  steps(2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Mud exit floor"), 1);
}

TEST_F(Physics3DTest, DestroyingInsideTheCallbackIsSafe) {
  GameObject& floor = world.createObject("floor");
  floor.addComponent<BoxCollider3D>(Vec3{10, 1, 10});
  floor.addComponent<ContactLog3D>(log);
  GameObject& mud = sphere("Mud", {0, 1.2f, 0}, 0.5f);
  mud.addComponent<Rigidbody3D>();
  mud.addComponent<DestroyOnHit3D>();
  steps(30);
  // The floor counts as a body though it has no Rigidbody3D.
  EXPECT_EQ(physics.bodyCount(), 1u);  // the lump is gone, the floor stays
}

}  // namespace
