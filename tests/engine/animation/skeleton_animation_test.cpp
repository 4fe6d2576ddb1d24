/*
 * Checks skeletal animation: clips played and queued on a track, the poses they write to scene
 * objects, and the callbacks they raise. The fixture binds a small skeleton to scene objects named
 * after its parts, and most tests set an animation, advance it by hand and read the objects'
 * transforms or active flags. Separate tests cover stepping through the world clock, loading from
 * JSON and passing keyed alpha to a writer function.
 */
#include "engine/animation/skeleton_animation.hpp"

#include <gtest/gtest.h>

#include "engine/animation/alpha_writer.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "support/seeded_world.hpp"

using namespace engine;
using testing_support::seeded;

namespace {

// A character with a body (set-up pose at (0, 1)) and two eye parts. "walk" moves the body
// 1 unit right over 1 s; "wave" turns it 90 degrees over 2 s; "blink" swaps the eyes at 0.5 s.
std::shared_ptr<SkeletonData> makeData() {
  auto d = std::make_shared<SkeletonData>();
  // Only the body carries a set-up pose of its own; the eye parts take theirs from the scene
  // objects.
  const int body = d->addPart("body", PartPose{{0, 1, 0}, 0, {1, 1, 1}, true, 1});
  const int open = d->addPart("eyes_open");
  const int closed = d->addPart("eyes_closed");
  d->addAnimation("walk").channel(body).pose.position.add(0, {0, 0, 0}).add(1, {1, 0, 0});
  auto& wave = d->addAnimation("wave");
  wave.channel(body).pose.rotation.add(0, 0).add(2, 90);
  wave.events = {{1, "hello"}};
  // The length is given because the last key is at 0.5 s, and a clip without one ends at its last
  // key.
  auto& blink = d->addAnimation("blink", 1);
  blink.channel(open).visible.add(0, true).add(0.5f, false);
  blink.channel(closed).visible.add(0, false).add(0.5f, true);
  d->finish();
  return d;
}

// The objects are declared before the skeleton because it drives them by name, and the eyes sit
// below the body, so parts need not be direct children of the root.
struct SkeletonTest : ::testing::Test {
  World world{seeded(1)};
  GameObject& root = world.createObject("character");
  GameObject& body = world.createObject("body", &root);
  GameObject& eyesOpen = world.createObject("eyes_open", &body);
  GameObject& eyesClosed = world.createObject("eyes_closed", &body);
  SkeletonAnimation& skel = root.addComponent<SkeletonAnimation>(makeData());
  std::vector<std::string> completed;

  SkeletonTest() {
    // This runs before any animation is set, so hidden counts as the closed eyes' set-up state,
    // which later tests rely on.
    eyesClosed.setActive(false);
    skel.onComplete = [this](std::string_view name) { completed.emplace_back(name); };
  }
  // Among the clips only "walk" moves the body, from 0 to 1 over 1 s, so this value reads directly
  // as walk's progress.
  float bodyX() const { return body.transform().localPosition().x; }
};

// Walk ends at 1.0 s and the delay moves the change to 1.5 s: at 1.4 s walk still holds, at 1.6 s
// wave has run for 0.1 s. The time past the change is carried into the new clip, and walk
// completes once although it is held through the delay.
TEST_F(SkeletonTest, QueuedAnimationStartsAfterTheCurrentEndsPlusItsDelay) {
  ASSERT_TRUE(skel.setAnimation(0, "walk", false));
  ASSERT_TRUE(skel.addAnimation(0, "wave", true, 0.5f));
  skel.advance(1.0f);
  EXPECT_EQ(skel.currentAnimation(), "walk");
  EXPECT_TRUE(skel.isComplete());
  skel.advance(0.4f);
  EXPECT_EQ(skel.currentAnimation(), "walk");
  skel.advance(0.2f);
  EXPECT_EQ(skel.currentAnimation(), "wave");
  EXPECT_NEAR(skel.trackTime(), 0.1f, 1e-4f);
  EXPECT_EQ(completed, std::vector<std::string>{"walk"});
}

TEST_F(SkeletonTest, SetReplacesAtOnceAndDropsTheQueue) {
  skel.setAnimation(0, "walk", true);
  skel.addAnimation(0, "wave", false);
  skel.setAnimation(0, "blink", false);
  EXPECT_EQ(skel.currentAnimation(), "blink");
  EXPECT_EQ(skel.queuedCount(), 0u);
}

// Queuing behind a loop does not cut the cycle short: at 1.9 s the second cycle is still running,
// and at 2.1 s wave is already 0.1 s in.
TEST_F(SkeletonTest, QueuedAfterALoopWaitsForTheCycleInProgress) {
  skel.setAnimation(0, "walk", true);
  skel.advance(1.3f);
  skel.addAnimation(0, "wave", false);
  skel.advance(0.6f);
  EXPECT_EQ(skel.currentAnimation(), "walk");
  skel.advance(0.2f);  // 2.1 s: the second cycle ended at 2.0 s
  EXPECT_EQ(skel.currentAnimation(), "wave");
  EXPECT_NEAR(skel.trackTime(), 0.1f, 1e-4f);
}

// At 1.25 s the loop has wrapped to 0.25 and completed one cycle; at 2.25 s it has completed two.
// A loop never counts as complete itself, though onComplete is called for its cycles.
TEST_F(SkeletonTest, LoopWrapsAndCompletesEachCycle) {
  skel.setAnimation(0, "walk", true);
  skel.advance(1.25f);
  EXPECT_NEAR(bodyX(), 0.25f, 1e-4f);
  EXPECT_FALSE(skel.isComplete());
  skel.advance(1.0f);
  EXPECT_EQ(completed.size(), 2u);
}

// The steps cover 3 s of a 1 s clip, so a completion repeated while the last pose is held would
// show in either count. The clip's own callback and the shared onComplete are both called.
TEST_F(SkeletonTest, OnceEndsHoldsItsLastPoseAndCompletesOnce) {
  int own = 0;
  skel.setAnimation(0, "walk", false, [&] { ++own; });
  for (int i = 0; i < 30; ++i) skel.advance(0.1f);
  EXPECT_TRUE(skel.isComplete());
  EXPECT_EQ(skel.currentAnimation(), "walk");
  EXPECT_NEAR(bodyX(), 1.0f, 1e-5f);
  EXPECT_EQ(own, 1);
  EXPECT_EQ(completed.size(), 1u);
}

// One second is half of wave, hence 45 of its 90 degrees.
TEST_F(SkeletonTest, SetupPoseRestoresPartsAndUnkeyedPartsStayInIt) {
  skel.setAnimation(0, "wave", false);
  skel.advance(1.0f);
  EXPECT_NEAR(body.transform().localRotation(), 45, 1e-4f);
  EXPECT_EQ(body.transform().localPosition(), Vec3(0, 1, 0));  // "wave" keys no position
  skel.setToSetupPose();
  EXPECT_EQ(body.transform().localRotation(), 0);
  EXPECT_TRUE(eyesOpen.activeSelf());
  EXPECT_FALSE(eyesClosed.activeSelf());  // captured from the scene at bind time
}

TEST_F(SkeletonTest, TimeScaleTwoHalvesTheDuration) {
  skel.timeScale = 2;
  skel.setAnimation(0, "walk", false);
  skel.advance(0.25f);
  EXPECT_NEAR(bodyX(), 0.5f, 1e-4f);
  skel.advance(0.25f);
  EXPECT_TRUE(skel.isComplete());
}

// The warning is given once per name, not per call: setting and queuing "dance" both fail but log
// one warning, and neither disturbs the track.
TEST_F(SkeletonTest, UnknownNameWarnsOnceAndKeepsTheCurrent) {
  skel.setAnimation(0, "walk", true);
  LogCapture log;
  EXPECT_FALSE(skel.setAnimation(0, "dance", true));
  EXPECT_FALSE(skel.addAnimation(0, "dance", true));
  EXPECT_EQ(log.countLevel(LogLevel::Warning), 1);
  EXPECT_EQ(skel.currentAnimation(), "walk");
  EXPECT_EQ(skel.queuedCount(), 0u);
}

TEST_F(SkeletonTest, VisibleTrackSwapsParts) {
  skel.setAnimation(0, "blink", false);
  skel.advance(0.1f);
  EXPECT_TRUE(eyesOpen.activeSelf());
  EXPECT_FALSE(eyesClosed.activeSelf());
  skel.advance(0.5f);
  EXPECT_FALSE(eyesOpen.activeSelf());
  EXPECT_TRUE(eyesClosed.activeSelf());
}

// Visibility set by code and visibility set by a key are kept apart. A key wins only while the
// playing clip has one for that part; afterwards the state code chose last returns, and code can
// change it again.
TEST_F(SkeletonTest, APartHiddenByCodeStaysHiddenUntilCodeShowsItOrAKeyDoes) {
  skel.setAnimation(0, "walk", true);  // keys the body only
  skel.advance(0.1f);
  eyesOpen.setActive(false);
  skel.advance(0.1f);
  EXPECT_FALSE(eyesOpen.activeSelf()) << "a clip that does not key it leaves it hidden";
  skel.setAnimation(0, "blink", false);
  skel.advance(0.1f);
  EXPECT_TRUE(eyesOpen.activeSelf()) << "keyed shown";
  skel.setAnimation(0, "walk", true);
  skel.advance(0.1f);
  EXPECT_FALSE(eyesOpen.activeSelf()) << "unkeyed again: hidden, as code left it";
  eyesOpen.setActive(true);
  skel.advance(0.1f);
  EXPECT_TRUE(eyesOpen.activeSelf());
}

// Blink shows the closed eyes from 0.5 s and hides the open ones. Walk keys neither, so both must
// return to their set-up state instead of staying as blink left them.
TEST_F(SkeletonTest, APartAKeyShowedGoesBackToItsSetupWhenTheNextClipDoesNotKeyIt) {
  skel.setAnimation(0, "blink", false);
  skel.advance(0.6f);
  ASSERT_TRUE(eyesClosed.activeSelf());
  skel.setAnimation(0, "walk", true);
  skel.advance(0.1f);
  EXPECT_FALSE(eyesClosed.activeSelf());
  EXPECT_TRUE(eyesOpen.activeSelf());
}

// The event lies at 1 s, inside the single 1.5 s step, so the track is replaced while advance is
// still running. The new clip must survive the rest of that step, and the event must not be
// reported twice.
TEST_F(SkeletonTest, EventsAndCallbacksMayChangeTheTrack) {
  std::vector<std::string> events;
  skel.onEvent = [&](std::string_view anim, std::string_view ev) {
    events.push_back(std::string(anim) + ":" + std::string(ev));
    skel.setAnimation(0, "walk", true);  // replacing from inside a callback is safe
  };
  skel.setAnimation(0, "wave", false);
  skel.advance(1.5f);
  EXPECT_EQ(events, std::vector<std::string>{"wave:hello"});
  EXPECT_EQ(skel.currentAnimation(), "walk");
}

// Here the world step drives the skeleton. With the clock's time scale at 0 the second step passes
// no game time, so the pose stays still.
TEST_F(SkeletonTest, AdvancesByGameTimeEveryFrame) {
  skel.setAnimation(0, "walk", false);
  world.step(0.25f);
  EXPECT_NEAR(bodyX(), 0.25f, 1e-4f);
  world.clock().timeScale = 0;
  world.step(0.25f);
  EXPECT_NEAR(bodyX(), 0.25f, 1e-4f);
}

// A bad member costs only itself: the eyes keep their channel without the faulty key, while "tail"
// is dropped because no such part is declared. A single number for scale fills all three axes, and
// a part without "setup" has none stored. Text that is not valid JSON gives no data at all.
TEST(SkeletonData, LoadsJsonAndSkipsBadMembers) {
  LogCapture log;
  auto data = SkeletonData::fromJsonText(R"({
    "parts": [ { "name": "body", "setup": { "position": [0, 1], "scale": 2 } }, { "name": "eyes" } ],
    "animations": {
      "bob": {
        "parts": {
          "body": { "position": [ { "t": 0, "v": [0, 0] }, { "t": 0.5, "v": [0, 0.2], "curve": "easeInOut" } ],
                    "scale": [ { "t": 0, "v": 1 }, { "t": 0.8, "v": [1.1, 0.9] } ] },
          "eyes": { "alpha": [ { "t": 0, "v": 1 }, { "t": "late", "v": 0 } ] },
          "tail": { "rotation": [ { "t": 0, "v": 5 } ] }
        },
        "events": [ { "t": 0.25, "name": "step" } ]
      }
    }
  })");
  ASSERT_TRUE(data);
  ASSERT_EQ(data->parts.size(), 2u);
  EXPECT_EQ(data->parts[0].setup->scale, Vec3(2, 2, 2));
  EXPECT_FALSE(data->parts[1].setup);
  const SkeletonAnimationClip* bob = data->findAnimation("bob");
  ASSERT_TRUE(bob);
  EXPECT_FLOAT_EQ(bob->duration, 0.8f);  // from the last key
  EXPECT_EQ(bob->channels.size(), 2u);
  EXPECT_EQ(bob->events.size(), 1u);
  // Counted before the broken text below is parsed, so only this document's warnings are included.
  EXPECT_EQ(log.countLevel(LogLevel::Warning), 2);  // the bad key and the unknown part
  EXPECT_FALSE(SkeletonData::fromJsonText("[1, 2"));
}

TEST(SkeletonAlpha, KeyedAlphaGoesThroughTheWriter) {
  // Static, so that the writer can reach it without a capture; cleared because it keeps its
  // contents if the test runs again in the same process.
  static std::vector<float> written;
  written.clear();
  setAlphaWriter([](GameObject&, float a) { written.push_back(a); });
  World world;
  GameObject& root = world.createObject("c");
  world.createObject("eyes", &root);
  auto d = std::make_shared<SkeletonData>();
  d->addAnimation("fade").channel(d->addPart("eyes")).pose.alpha.add(0, 1).add(1, 0);
  d->finish();
  auto& skel = root.addComponent<SkeletonAnimation>(d);
  skel.setAnimation(0, "fade", false);
  skel.advance(0.5f);
  // The writer is removed before the checks, so a failed assertion cannot leave it in place for
  // later tests.
  setAlphaWriter(nullptr);
  ASSERT_FALSE(written.empty());
  EXPECT_NEAR(written.back(), 0.5f, 1e-5f);
  EXPECT_NEAR(skel.partAlpha(0), 0.5f, 1e-5f);
}

}  // namespace
