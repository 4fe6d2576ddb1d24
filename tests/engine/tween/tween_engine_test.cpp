/*
 * Runs two tween engines inside one world and checks what they write to transforms and plain
 * values. A test starts a tween, sets it up by chained calls, then steps the world by whole frames
 * and compares the value with one worked out by hand; a handle tells whether the tween still runs.
 * Both engines advance in the same world step but keep separate lists and default easings, so
 * stopping one must not touch the other. Eight frames make one second, and durations are chosen to
 * end exactly on a frame.
 */
#include "engine/tween/tween_engine.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// Frames of 0.125 s keep the sums exact in floats.
constexpr float kFrame = 0.125f;

// The world comes first because members are built in order and the rest are made from it. The
// engines and the object are references, owned elsewhere, and every test gets a new set.
struct TweenTest : ::testing::Test {
  World world;
  TweensA& a = world.addService(std::make_unique<TweensA>(world));
  TweensB& b = world.addService(std::make_unique<TweensB>(world));
  GameObject& obj = world.createObject("obj");
  Transform& t = obj.transform();

  // Eight frames are one second at the default step, so frames(4) is half of a one-second tween.
  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) world.step(dt);
  }
};

TEST_F(TweenTest, MovesToTheEndAndCompletesOnce) {
  // A count and not a flag, so that a second call of the callback in the extra frames at the end
  // would show.
  int done = 0;
  TweenHandle h = a.move(t, {4, 0, 0}, 1).onComplete([&] { ++done; });
  frames(4);
  EXPECT_FLOAT_EQ(t.position().x, 2);  // engine A is linear by default
  EXPECT_TRUE(h.active());
  frames(4);
  EXPECT_FLOAT_EQ(t.position().x, 4);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(h.active());
  EXPECT_EQ(a.count(), 0u);
  frames(4);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, EachEngineHasItsOwnDefaultEasing) {
  EXPECT_EQ(a.defaultEase(), Ease::Linear);
  EXPECT_EQ(b.defaultEase(), Ease::OutQuad);
  b.moveX(t, 1, 1);
  frames(4);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75; a linear tween would be at 0.5.
  EXPECT_FLOAT_EQ(t.position().x, 0.75f);
}

// Starting the tween and reading the result are kept as functions, so one loop can test every
// convenience. The read picks a single component that the tween changes.
struct TransformCase {
  const char* name;
  std::function<Tween&(TweenEngine&, Transform&)> start;
  std::function<float(const Transform&)> read;
  float expected;
};

// Each tween lasts 0.5 s, which is four frames. The check after two frames makes sure the value is
// still on its way, so a call that jumps straight to the end fails. Every expected value therefore
// has to differ from the start, as with scaleY, which goes from 1 to 0.
TEST_F(TweenTest, TransformConveniencesReachTheirEnds) {
  const TransformCase cases[] = {
      {"move",
       [](TweenEngine& e, Transform& x) -> Tween& {
         return e.move(x, {1, 2, 3}, 0.5f);
       },
       [](const Transform& x) { return x.position().y; }, 2},
      {"moveX", [](TweenEngine& e, Transform& x) -> Tween& { return e.moveX(x, 5, 0.5f); },
       [](const Transform& x) { return x.position().x; }, 5},
      {"moveY", [](TweenEngine& e, Transform& x) -> Tween& { return e.moveY(x, -3, 0.5f); },
       [](const Transform& x) { return x.position().y; }, -3},
      {"moveLocal",
       [](TweenEngine& e, Transform& x) -> Tween& {
         return e.moveLocal(x, {0, 0, 7}, 0.5f);
       },
       [](const Transform& x) { return x.localPosition().z; }, 7},
      {"moveLocalX", [](TweenEngine& e, Transform& x) -> Tween& { return e.moveLocalX(x, 6, 0.5f); },
       [](const Transform& x) { return x.localPosition().x; }, 6},
      {"moveLocalY", [](TweenEngine& e, Transform& x) -> Tween& { return e.moveLocalY(x, 8, 0.5f); },
       [](const Transform& x) { return x.localPosition().y; }, 8},
      {"scale", [](TweenEngine& e, Transform& x) -> Tween& { return e.scale(x, 3.0f, 0.5f); },
       [](const Transform& x) { return x.localScale().z; }, 3},
      {"scaleVec",
       [](TweenEngine& e, Transform& x) -> Tween& {
         return e.scale(x, Vec3{1, 4, 1}, 0.5f);
       },
       [](const Transform& x) { return x.localScale().y; }, 4},
      {"scaleX", [](TweenEngine& e, Transform& x) -> Tween& { return e.scaleX(x, 2, 0.5f); },
       [](const Transform& x) { return x.localScale().x; }, 2},
      {"scaleY", [](TweenEngine& e, Transform& x) -> Tween& { return e.scaleY(x, 0, 0.5f); },
       [](const Transform& x) { return x.localScale().y; }, 0},
      {"rotate", [](TweenEngine& e, Transform& x) -> Tween& { return e.rotate(x, 90, 0.5f); },
       [](const Transform& x) { return x.rotation(); }, 90},
      {"rotateLocal", [](TweenEngine& e, Transform& x) -> Tween& { return e.rotateLocal(x, -45, 0.5f); },
       [](const Transform& x) { return x.localRotation(); }, -45},
  };
  for (const TransformCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& o = world.createObject(c.name);
    c.start(b, o.transform());
    frames(2);
    EXPECT_NE(c.read(o.transform()), c.expected);
    frames(2);
    EXPECT_FLOAT_EQ(c.read(o.transform()), c.expected);
  }
}

// A tween that wrote a whole position from its remembered start would pull x back to 0. It may
// write y only and must leave the 3 alone.
TEST_F(TweenTest, OneAxisMovesLeaveTheOtherAxesToOthers) {
  a.moveY(t, 4, 1);
  frames(2);
  t.setPosition({3, t.position().y, 0});  // someone else moves x meanwhile
  frames(6);
  EXPECT_EQ(t.position(), (Vec3{3, 4, 0}));
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndReturnsToTheOriginal) {
  t.setLocalScale({2, 2, 2});
  // from() swaps the ends: the scale starts at 0 and runs to the 2 it had when this line ran. The
  // delay takes two frames and the tween four, so after four frames it is half way, at 1, and
  // after six it is back at 2.
  a.scale(t, 0.0f, 0.5f).setDelay(0.25f).from();
  EXPECT_EQ(t.localScale(), (Vec3{0, 0, 0}));  // at once, before its delay
  frames(2);
  EXPECT_EQ(t.localScale(), (Vec3{0, 0, 0}));
  frames(2);
  EXPECT_FLOAT_EQ(t.localScale().x, 1);
  frames(2);
  EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
}

// The delay is four frames. After three the object is moved to 2, and the fourth ends the delay
// and reads that as the start. Two frames later the tween is half way from 2 to 10, at 6; a start
// read at creation would give 5.
TEST_F(TweenTest, DelayCountsFromCreationAndTheStartIsReadWhenItEnds) {
  a.moveX(t, 10, 0.5f).setDelay(0.5f);
  frames(3);
  t.setPosition({2, 0, 0});  // moved during the delay: the tween starts from here
  frames(1);
  EXPECT_FLOAT_EQ(t.position().x, 2);
  frames(2);
  EXPECT_FLOAT_EQ(t.position().x, 6);
  frames(2);
  EXPECT_FLOAT_EQ(t.position().x, 10);
}

// A component that starts a tween during the frame's update.
struct Starter : Component {
  // Has to be set before the first frame, since update uses it without a check.
  TweenEngine* engine = nullptr;
  TweenHandle started;
  void update() override {
    if (!started.active() && !done) {
      // Two frames long, so each frame that counts is worth 0.5 and a frame too many is easy to
      // see.
      started = engine->moveX(transform(), 1, 2 * kFrame);
      done = true;
    }
  }
  // Without this the tween would be started again once it had ended, as its handle is then no
  // longer active.
  bool done = false;
};

// The tween starts in the first frame's update and still stands at 0 when that frame ends.
// Counting that frame would give 0.5 at once and finish one frame early.
TEST_F(TweenTest, ATweenStartedDuringAFrameDoesNotTakeThatFramesTime) {
  auto& s = obj.addComponent<Starter>();
  s.engine = &a;
  frames(1);
  EXPECT_TRUE(s.started.active());
  EXPECT_FLOAT_EQ(t.position().x, 0);
  frames(1);
  EXPECT_FLOAT_EQ(t.position().x, 0.5f);
  frames(1);
  EXPECT_FLOAT_EQ(t.position().x, 1);
}

// Which of the four ways to stop a tween a case uses: by its object, by that object's transform,
// or by either kind of id.
enum class KillBy { Target, TransformOf, StringId, IntId };

struct KillCase {
  KillBy by;
  // Whether the stop also jumps to the end value and calls onComplete, or just leaves the value
  // where it is.
  bool complete;
};

TEST_F(TweenTest, KillByTargetOrIdWithAndWithoutCompleting) {
  const KillCase cases[] = {{KillBy::Target, false},     {KillBy::Target, true},    {KillBy::TransformOf, false},
                            {KillBy::TransformOf, true}, {KillBy::StringId, false}, {KillBy::StringId, true},
                            {KillBy::IntId, false},      {KillBy::IntId, true}};
  for (const KillCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.by) << " complete " << c.complete);
    GameObject& mine = world.createObject("mine");
    GameObject& other = world.createObject("other");
    int done = 0, otherDone = 0;
    // The text id and the number id are kept side by side: setting 7 must not drop "cam", because
    // either one alone has to find this tween.
    TweenHandle h = a.moveX(mine.transform(), 8, 1).setId("cam").setId(7).onComplete([&] { ++done; });
    TweenHandle keep = a.moveX(other.transform(), 8, 1).setId("other").setId(8).onComplete([&] { ++otherDone; });
    frames(4);
    int killed = 0;
    switch (c.by) {
      case KillBy::Target: killed = a.kill(mine, c.complete); break;
      case KillBy::TransformOf: killed = a.kill(mine.transform(), c.complete); break;
      case KillBy::StringId: killed = a.killId("cam", c.complete); break;
      case KillBy::IntId: killed = a.killId(7, c.complete); break;
    }
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(h.active());
    // Half of the second has passed, so a plain stop leaves x at 4, while a completing one puts it
    // at 8.
    EXPECT_FLOAT_EQ(mine.transform().position().x, c.complete ? 8 : 4);
    EXPECT_EQ(done, c.complete ? 1 : 0);
    // Another full second, long enough for the other tween to finish and for a tween that was not
    // really stopped to give itself away.
    frames(8);
    EXPECT_EQ(done, c.complete ? 1 : 0);  // never a second time
    EXPECT_FLOAT_EQ(mine.transform().position().x, c.complete ? 8 : 4);
    EXPECT_EQ(otherDone, 1);  // the other tween ran on
    EXPECT_FALSE(keep.active());
  }
}

TEST_F(TweenTest, KillAllOnBLeavesARunning) {
  GameObject& other = world.createObject("other");
  int doneA = 0, doneB = 0;
  a.moveX(t, 1, 1).onComplete([&] { ++doneA; });
  b.moveX(other.transform(), 1, 1).onComplete([&] { ++doneB; });
  b.value(obj, 0.0f, 1.0f, 1, [](float) {});
  frames(2);
  // The move and the value tween both count. They are stopped without completing, so the callback
  // on B must never run.
  EXPECT_EQ(b.killAll(), 2);
  EXPECT_EQ(b.count(), 0u);
  EXPECT_EQ(a.count(), 1u);
  frames(8);
  EXPECT_EQ(doneA, 1);
  EXPECT_EQ(doneB, 0);
  EXPECT_FLOAT_EQ(t.position().x, 1);
}

TEST_F(TweenTest, ADestroyedTargetEndsTheTweenWithoutTouchingIt) {
  GameObject& doomed = world.createObject("doomed");
  int writes = 0, done = 0;
  TweenHandle h = a.value(doomed, 0.0f, 1.0f, 1, [&](float) { ++writes; }).onComplete([&] { ++done; });
  frames(2);
  // The number of writes so far is not fixed here; what matters is that it does not grow once the
  // target is gone.
  const int before = writes;
  world.destroyNow(doomed);
  // True at once, without a step in between: the tween ends together with its target.
  EXPECT_FALSE(h.active());
  EXPECT_EQ(a.count(), 0u);
  EXPECT_EQ(a.kill(doomed, true), 0);  // completing a tween of a dead target writes nothing
  frames(10);
  EXPECT_EQ(writes, before);
  EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, ATweenOnATransformDiesWithItsObject) {
  GameObject& doomed = world.createObject("doomed");
  TweenHandle h = b.move(doomed.transform(), {5, 5, 0}, 1);
  frames(1);
  world.destroy(doomed);  // at the end of the next frame
  // The object goes at the end of the first of these frames, so unlike destroyNow the tween may
  // still run for a moment. The later frames must find it gone.
  frames(3);
  EXPECT_FALSE(h.active());
  EXPECT_EQ(b.count(), 0u);
}

// The callback runs while the engine is going through its tweens, so stopping one and adding 51
// there must neither upset that walk nor run the new ones early. The first move ends on frame 2,
// the new one starts on frame 3 and ends on frame 4.
TEST_F(TweenTest, CompletionCallbacksMayStartAndKillTweens) {
  GameObject& second = world.createObject("second");
  GameObject& victim = world.createObject("victim");
  TweenHandle next;
  a.moveX(victim.transform(), 9, 10).setId("victim");
  a.moveX(t, 1, 0.25f).onComplete([&] {
    a.killId("victim");
    for (int i = 0; i < 50; ++i) a.value(second, 0.0f, 1.0f, 1, [](float) {});  // grows the list mid-walk
    next = a.moveX(second.transform(), 2, 0.25f);
  });
  frames(2);
  EXPECT_TRUE(next.active());
  EXPECT_FALSE(a.isTweening("victim"));
  EXPECT_FLOAT_EQ(second.transform().position().x, 0);  // starts on the next frame
  frames(2);
  EXPECT_FLOAT_EQ(second.transform().position().x, 2);
}

// The outer stop completes the first tween, whose callback stops everything again and so completes
// the second. Each tween counts for the stop that ended it, which leaves 1 for the outer call. The
// first must already be off the list when its callback runs, or the nested stop would complete it
// again.
TEST_F(TweenTest, ACallbackMayStopEverythingDuringAKill) {
  GameObject& other = world.createObject("other");
  int done = 0;
  b.moveX(t, 1, 1).onComplete([&] {
    ++done;
    b.killAll(true);  // nested inside the outer stop
  });
  b.moveX(other.transform(), 1, 1).onComplete([&] { ++done; });
  EXPECT_EQ(b.killAll(true), 1);  // the nested stop ended the second one
  EXPECT_EQ(done, 2);
  EXPECT_EQ(b.count(), 0u);
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensOnly) {
  GameObject& ui = world.createObject("ui");
  a.moveX(t, 1, 0.5f);
  a.moveX(ui.transform(), 1, 0.5f).setIgnoreTimeScale();
  // The setting is on the world's clock and applies to both tweens; only the one told to ignore it
  // goes on.
  world.clock().timeScale = 0;
  frames(8);
  EXPECT_FLOAT_EQ(t.position().x, 0);
  EXPECT_FLOAT_EQ(ui.transform().position().x, 1);
  world.clock().timeScale = 1;
  // The frozen tween was held, not dropped: it needs its whole 0.5 s, four frames, now that time
  // runs again.
  frames(4);
  EXPECT_FLOAT_EQ(t.position().x, 1);
}

struct LoopCase {
  LoopType type;
  // Number of plays in all, the first one included.
  int count;
  float atQuarterOfSecondCycle;  // x a quarter of the way into the second play
  float atEnd;
};

TEST_F(TweenTest, LoopsRestartOrPingPong) {
  const LoopCase cases[] = {
      {LoopType::Restart, 2, 0.25f, 1},
      {LoopType::PingPong, 2, 0.75f, 0},
      {LoopType::PingPong, 3, 0.75f, 1},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.type) << " x" << c.count);
    GameObject& o = world.createObject("looper");
    int done = 0;
    a.moveX(o.transform(), 1, 1).setLoops(c.count, c.type).onComplete([&] { ++done; });
    // Ten frames are 1.25 plays. A restarted loop is then at 0.25, and one that turned back is at
    // 1 - 0.25 = 0.75.
    frames(10);
    EXPECT_FLOAT_EQ(o.transform().position().x, c.atQuarterOfSecondCycle);
    EXPECT_EQ(done, 0);
    // More frames than are left, so it also shows that the value stays put after the end. A
    // ping-pong of two plays ends where it began, at 0, and one of three ends at 1.
    frames(8 * c.count);
    EXPECT_FLOAT_EQ(o.transform().position().x, c.atEnd);
    EXPECT_EQ(done, 1);
  }
}

// Green goes from 1 in white to 0 in red, so it shows how far along the tween is. The easing is
// set to linear because engine B would otherwise ease out and the half-way values would differ.
TEST_F(TweenTest, EndlessPingPongRunsUntilKilled) {
  Color tint = Color::white();
  int done = 0;
  const Color red{1, 0, 0, 1};
  TweenHandle h = b.color(obj, Color::white(), red, 1, [&](Color c) { tint = c; })
                      .setEase(Ease::Linear)
                      .setLoops(-1, LoopType::PingPong)
                      .onComplete([&] { ++done; });
  frames(4);
  EXPECT_FLOAT_EQ(tint.g, 0.5f);
  frames(16 * 25);  // 25 round trips (2 s each) later: half way to red again
  EXPECT_TRUE(h.active());
  EXPECT_FLOAT_EQ(tint.g, 0.5f);
  // From half way to red, six frames are 0.75 s: 0.5 s to reach red and 0.25 s back, which puts
  // green at 0.25.
  frames(6);
  EXPECT_FLOAT_EQ(tint.g, 0.25f);  // on the way back to white
  EXPECT_EQ(done, 0);
  // An endless tween never completes by itself, so it runs until it is stopped or its target goes.
  b.killAll();
  EXPECT_FALSE(h.active());
}

TEST_F(TweenTest, GetterTweensStartFromTheCurrentValue) {
  float volume = 0.2f;
  // Only the end value is given; the start comes from the getter. Half way from 0.2 to 1 is 0.6.
  // Both lambdas refer to the local variable, which has to outlive the tween.
  b.to<float>(
       obj, [&] { return volume; }, [&](float v) { volume = v; }, 1.0f, 1)
      .setEase(Ease::Linear);
  frames(4);
  EXPECT_FLOAT_EQ(volume, 0.6f);
  frames(4);
  EXPECT_FLOAT_EQ(volume, 1);
}

TEST_F(TweenTest, PunchSwingsAwayAndSettlesBack) {
  t.setLocalScale({1, 1, 1});
  bool moved = false;
  b.punchScale(t, {0.5f, 0.5f, 0}, 1, 2, 0.5f);
  // Looks at all seven frames before the last, as the swing may pass through its resting value on
  // any single one of them.
  for (int i = 0; i < 7; ++i) {
    frames(1);
    moved = moved || t.localScale().x != 1;
  }
  EXPECT_TRUE(moved);
  frames(1);
  // An exact comparison: the punch has to put back the very scale it started from, with no small
  // remainder.
  EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenTest, PathsMoveAtAnEvenSpeedAndCanFaceTheirWay) {
  PathOptions straight;
  straight.orientToPath = true;
  // The path is 4 units long and speed goes by length, not by point. After a quarter of the time
  // it has covered 1 unit, at (1, 0) facing along x; after three quarters 3 units, at (2, 1) on
  // the upward leg, turned by 90 degrees.
  a.path(t, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, 1, straight);
  frames(2);
  EXPECT_NEAR(t.position().x, 1, 1e-4f);
  EXPECT_NEAR(t.rotation(), 0, 1e-3f);
  frames(4);
  EXPECT_NEAR(t.position().x, 2, 1e-4f);
  EXPECT_NEAR(t.position().y, 1, 1e-4f);
  EXPECT_NEAR(t.rotation(), 90, 1e-3f);
  frames(2);
  EXPECT_EQ(t.position(), (Vec3{2, 2, 0}));

  GameObject& curved = world.createObject("curved");
  PathOptions smooth;
  // This curve passes through its points, so the middle one, (1, 1), is really reached; a curve
  // that was only drawn towards it would stay lower.
  smooth.type = PathType::CatmullRom;
  a.path(curved.transform(), {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 1, smooth);
  frames(4);  // symmetric path: half way is the middle point
  EXPECT_NEAR(curved.transform().position().x, 1, 1e-3f);
  EXPECT_NEAR(curved.transform().position().y, 1, 1e-3f);
}

TEST_F(TweenTest, HandlesForgetKilledTweens) {
  TweenHandle h = a.moveX(t, 1, 1);
  TweenHandle empty;
  EXPECT_FALSE(empty.active());
  empty.kill();  // nothing to do
  // Completing works before a single frame has run: x goes straight to 1, and from then on the
  // handle gives null.
  h.kill(true);
  EXPECT_FALSE(h.active());
  EXPECT_EQ(h.get(), nullptr);
  EXPECT_FLOAT_EQ(t.position().x, 1);
  h.kill(true);  // twice is harmless
}

}  // namespace
