/*
 * Checks when a World calls the hooks of its components, when destroyed objects really go, and how
 * transforms follow their parents. Recorder components write entries such as "a.awake" into the
 * fixture's Journal, and the tests compare the joined text, so both the order and the number of
 * calls count. Awake and enable come as soon as a component is added to an active object, while
 * start, fixed and update come from stepping the world. Objects passed to destroy() go at the end
 * of a step, those passed to destroyNow() at once. Several tests clear the journal midway so that
 * only the later calls are compared.
 */
#include <gtest/gtest.h>

#include "support/recorder.hpp"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

struct LifecycleTest : ::testing::Test {
  Journal journal;  // outlives the world, whose teardown still reports
  World world;
  void frame() { world.step(1.0f / 60); }
};

TEST_F(LifecycleTest, CallsHooksInOrderAcrossFrames) {
  auto& o = world.createObject("a");
  auto& r = o.addComponent<Recorder>(journal, "a");
  // Fixed and update entries are recorded only with this on; awake, enable, start, disable and
  // destroy are recorded without it.
  r.logFrames = true;
  EXPECT_EQ(journal.joined(), "a.awake a.enable");
  frame();
  EXPECT_EQ(journal.joined(), "a.awake a.enable a.start a.update");  // 1/60 s: no physics step yet
  journal.entries.clear();
  frame();
  // Two frames make 2/60 s, about 0.033 s, which is enough for one physics step; it runs before
  // update, and start does not come again.
  EXPECT_EQ(journal.joined(), "a.fixed a.update");
  journal.entries.clear();
  o.setActive(false);
  // The object is already inactive when it is queued, so its destruction adds no second disable,
  // and the next frame does not update it.
  world.destroy(o);
  EXPECT_EQ(journal.joined(), "a.disable");
  frame();
  EXPECT_EQ(journal.joined(), "a.disable a.destroy");
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
  auto& parent = world.createObject("parent");
  // Switched off before the child exists, so the Recorder is added under an inactive parent and
  // its awake is held back.
  parent.setActive(false);
  auto& child = world.createObject("child", &parent);
  child.addComponent<Recorder>(journal, "c");
  EXPECT_TRUE(journal.entries.empty());
  parent.setActive(true);
  EXPECT_EQ(journal.joined(), "c.awake c.enable");
  parent.setActive(false);
  parent.setActive(true);
  // Awake comes once in a component's life; the second activation brings only enable.
  EXPECT_EQ(journal.joined(), "c.awake c.enable c.disable c.enable");
}

TEST_F(LifecycleTest, ChildInactiveBySelfStaysQuietWhenParentToggles) {
  auto& parent = world.createObject("parent");
  auto& child = world.createObject("child", &parent);
  // The child's own flag stays off whatever the parent does: being active in the hierarchy takes
  // both.
  child.setActive(false);
  child.addComponent<Recorder>(journal, "c");
  parent.setActive(false);
  parent.setActive(true);
  EXPECT_TRUE(journal.entries.empty());
  EXPECT_FALSE(child.activeInHierarchy());
}

TEST_F(LifecycleTest, BuildScopeHoldsAwakeUntilFieldsAreSet) {
  struct Reads : Component {
    int value = 0;
    int seen = -1;
    void awake() override { seen = value; }
  };
  Reads* r = nullptr;
  {
    // While the scope is open, addComponent returns without calling awake; closing it makes the
    // call. Here value is 7 by then, so seen becomes 7. Without the scope awake would run inside
    // addComponent and copy the 0.
    World::BuildScope scope(world);
    r = &world.createObject("o").addComponent<Reads>();
    r->value = 7;
    EXPECT_EQ(r->seen, -1);
  }
  EXPECT_EQ(r->seen, 7);
}

TEST_F(LifecycleTest, RefReadsGoneOnlyAfterTheDeferredDestroy) {
  auto& o = world.createObject("brick");
  auto& r = o.addComponent<Recorder>(journal, "b");
  Ref<GameObject> obj(o);
  Ref<Recorder> comp(r);
  world.destroy(o);
  EXPECT_TRUE(obj);  // still there until the end of the frame
  frame();
  EXPECT_FALSE(obj);
  EXPECT_FALSE(comp);
  EXPECT_EQ(comp.get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndComponentImmediately) {
  auto& parent = world.createObject("parent");
  auto& child = world.createObject("child", &parent);
  auto& rc = child.addComponent<Recorder>(journal, "c");
  auto& rp = parent.addComponent<Recorder>(journal, "p");
  journal.entries.clear();
  Ref<Recorder> gone(rp);
  // Only the component goes: its object stays in the world and merely has no Recorder any more.
  world.destroyNow(rp);
  EXPECT_FALSE(gone);
  EXPECT_EQ(parent.getComponent<Recorder>(), nullptr);
  Ref<Recorder> childRef(rc);
  // Takes the child and its component along, which adds "c.disable c.destroy" after the entries of
  // the parent's component.
  world.destroyNow(parent);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(journal.joined(), "p.disable p.destroy c.disable c.destroy");
  EXPECT_EQ(world.objectCount(), 0u);
}

// A component queued for destruction whose object (here its parent's tree, as a scene unloaded
// at once) goes first: it is destroyed once, with the object, and the queue forgets it.
TEST_F(LifecycleTest, AComponentQueuedForDestructionGoesWithItsObjectDestroyedFirst) {
  auto& parent = world.createObject("scene root");
  auto& child = world.createObject("child", &parent);
  auto& queued = child.addComponent<Recorder>(journal, "c");
  // Lets the start call happen now, so that after the clearing only the teardown is left to
  // record.
  frame();
  journal.entries.clear();
  world.destroy(queued);
  world.destroyNow(parent);
  EXPECT_EQ(journal.joined(), "c.disable c.destroy");
  frame();  // the queue is flushed: it held a component that is gone
  EXPECT_EQ(journal.joined(), "c.disable c.destroy");
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdate) {
  struct Spawner : Component {
    Journal* j;
    bool done = false;
    void update() override {
      // One object is enough: a second one in the next frame would add its own entries to the
      // journal.
      if (done) return;
      done = true;
      auto& r = world().createObject("late").addComponent<Recorder>(*j, "late");
      r.logFrames = true;
    }
  };
  // The pointer is set after the component is added, which is early enough because only update()
  // reads it.
  world.createObject("s").addComponent<Spawner>().j = &journal;
  frame();
  frame();
  // Two frames give a single late.update, after late.fixed: a component made during the first
  // frame's update waits for the second frame to get its own.
  EXPECT_EQ(journal.joined(), "late.awake late.enable late.start late.fixed late.update");
}

TEST_F(LifecycleTest, WorldTransformFollowsParents) {
  auto& parent = world.createObject("p");
  parent.transform().setLocalPosition({10, 0, 0});
  parent.transform().setLocalRotation(90);
  parent.transform().setLocalScale({2, 2, 1});
  auto& child = world.createObject("c", &parent);
  child.transform().setLocalPosition({1, 0, 0});
  // The child's (1, 0, 0) is scaled by 2 to (2, 0, 0), turned by 90 degrees to (0, 2, 0), then
  // moved by the parent's (10, 0, 0) to (10, 2, 0).
  const Vec3 p = child.transform().position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  child.transform().setPosition({0, 0, 0});
  EXPECT_NEAR(child.transform().position().x, 0, 1e-5);
  // Without a second argument the world placement is kept, so the 90 degrees that came from the
  // parent become the child's own.
  child.transform().setParent(nullptr);
  EXPECT_NEAR(child.transform().position().x, 0, 1e-4);
  EXPECT_NEAR(child.transform().rotation(), 90, 1e-4);
}

// World matrices are kept between reads: every change up the chain must reach them.
TEST_F(LifecycleTest, KeptWorldMatricesFollowEveryChangeUpTheChain) {
  auto& root = world.createObject("root");
  auto& middle = world.createObject("middle", &root);
  auto& leaf = world.createObject("leaf", &middle);
  auto& other = world.createObject("other");
  leaf.transform().setLocalPosition({1, 0, 0});
  // Applying the matrix to the zero point gives the leaf's origin in the world; reading it between
  // the changes fills the kept matrices that the next change must make stale.
  auto leafX = [&] { return leaf.transform().worldMatrix().apply({}).x; };
  EXPECT_NEAR(leafX(), 1, 1e-5);
  root.transform().setLocalPosition({10, 0, 0});
  EXPECT_NEAR(leafX(), 11, 1e-5) << "a grandparent moved";
  middle.transform().setLocalScale({3, 3, 1});
  // 10 from the root plus the leaf's 1 scaled by 3.
  EXPECT_NEAR(leafX(), 13, 1e-5) << "a parent scaled";
  root.transform().setLocalRotation(90);
  // The offset of 3 along x is turned to point along y.
  EXPECT_NEAR(leaf.transform().position().y, 3, 1e-5) << "a grandparent turned";
  other.transform().setLocalPosition({100, 0, 0});
  // With false the local values are kept instead of the world placement, so the leaf lands at 100
  // + 1.
  leaf.transform().setParent(&other.transform(), false);
  EXPECT_NEAR(leafX(), 101, 1e-5) << "moved under another parent";
  leaf.transform().setParent(nullptr, false);
  EXPECT_NEAR(leafX(), 1, 1e-5) << "made a root";
  middle.transform().setLocalPosition({5, 0, 0});
  auto& late = world.createObject("late", &middle);
  // The new child sits at its parent's origin, whose (5, 0, 0) the root's turn makes (0, 5, 0);
  // the parent's scale does not move its own origin.
  EXPECT_NEAR(late.transform().position().y, 5, 1e-5) << "a child made under a moved, turned parent";
}

}  // namespace
