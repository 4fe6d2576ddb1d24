/*
 * Checks the state machine that drives animations: which transition is taken, when triggers and
 * parameters change, how long a state lasts and what it does to the object. The fixture loads a
 * small controller from JSON and steps it by hand with advance, so the tests choose the exact time
 * that passes between checks. Later tests build their own controllers to show a state driving a
 * skeleton, a clip posing an object's transform, and a faulty description being reported while
 * loading.
 */
#include "engine/animation/animator.hpp"

#include <gtest/gtest.h>

#include "engine/animation/skeleton_animation.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "support/seeded_world.hpp"

using namespace engine;
using testing_support::seeded;

namespace {

// Idle --"go"--> Run --"go"--> Idle;  Idle --"happy"--> Cheer --"!happy"--> Idle;
// Run leaves for Rest at its end (exit time 1); Rest is a 2 s state with no animation.
constexpr const char* kController = R"({
  "parameters": { "go": "trigger", "happy": false, "hit": "trigger" },
  "default": "Idle",
  "states": [
    { "name": "Idle", "length": 1, "transitions": [ { "to": "Run", "when": ["go"] }, { "to": "Cheer", "when": ["happy"] } ] },
    { "name": "Run", "length": 0.5, "loop": false,
      "transitions": [ { "to": "Idle", "when": ["go"] }, { "to": "Rest", "exitTime": 1 } ] },
    { "name": "Cheer", "length": 1, "transitions": [ { "to": "Idle", "when": ["!happy"] } ] },
    { "name": "Rest", "length": 2, "speed": 2 },
    { "name": "Hit", "length": 0.3, "loop": false, "transitions": [ { "to": "Idle" } ] }
  ],
  "anyState": [ { "to": "Hit", "when": ["hit"] } ]
})";

// The members depend on their order: the world must exist before the object made in it, and the
// object before the animator added to it.
struct AnimatorTest : ::testing::Test {
  World world{seeded(1)};
  GameObject& object = world.createObject("villain");
  Animator& animator = object.addComponent<Animator>();
  std::vector<std::string> hooks;

  // The hooks are attached after the controller is set, so entering Idle is not recorded and the
  // tests see only the changes they cause themselves.
  AnimatorTest() {
    auto c = AnimatorController::fromJsonText(kController);
    animator.setController(std::make_shared<AnimatorController>(*c));
    animator.onStateEnter = [this](std::string_view s) { hooks.push_back("enter " + std::string(s)); };
    animator.onStateExit = [this](std::string_view s) { hooks.push_back("exit " + std::string(s)); };
  }
};

TEST_F(AnimatorTest, StartsInTheDefaultState) { EXPECT_EQ(animator.currentState(), "Idle"); }

// "go" leads both from Idle to Run and from Run back to Idle, so a trigger that stayed set would
// undo its own transition on the next advance. The two steps add up to 0.2 s, too short for Run's
// 0.5 s exit to interfere.
TEST_F(AnimatorTest, TriggerIsConsumedByOneTransition) {
  animator.setTrigger("go");
  animator.advance(0.1f);
  EXPECT_EQ(animator.currentState(), "Run");
  EXPECT_FALSE(animator.getTrigger("go"));
  animator.advance(0.1f);
  EXPECT_EQ(animator.currentState(), "Run");  // not bounced back by the same trigger
  EXPECT_EQ(hooks, (std::vector<std::string>{"exit Idle", "enter Run"}));
}

// Rest has no transitions, so nothing consumes the trigger; it stays pending until resetTrigger
// clears it.
TEST_F(AnimatorTest, TriggerWaitsUntilAStateUsesIt) {
  animator.play("Rest");
  animator.setTrigger("go");
  animator.advance(0.1f);
  EXPECT_EQ(animator.currentState(), "Rest");
  EXPECT_TRUE(animator.getTrigger("go"));
  animator.resetTrigger("go");
  EXPECT_FALSE(animator.getTrigger("go"));
}

// Cheer can be left only through "!happy". That transition has a condition and no exit time, so it
// is taken as soon as the bool falls, well before Cheer's 1 s is over.
TEST_F(AnimatorTest, BoolConditionsBothWays) {
  animator.setBool("happy", true);
  EXPECT_TRUE(animator.getBool("happy"));
  animator.advance(0.1f);
  EXPECT_EQ(animator.currentState(), "Cheer");
  animator.advance(0.1f);
  EXPECT_EQ(animator.currentState(), "Cheer");  // bools are not consumed
  animator.setBool("happy", false);
  animator.advance(0.1f);
  EXPECT_EQ(animator.currentState(), "Idle");
}

// Run lasts 0.5 s, so 0.45 s is 0.9 of it and the state holds; the next step reaches 0.55 s and
// passes exit time 1. The "go" transition listed first is skipped because its trigger is not set.
TEST_F(AnimatorTest, ExitTimeLeavesAtTheEndOfTheState) {
  animator.play("Run");
  animator.advance(0.45f);
  EXPECT_EQ(animator.currentState(), "Run");
  EXPECT_NEAR(animator.normalizedTime(), 0.9f, 1e-4f);
  animator.advance(0.1f);
  EXPECT_EQ(animator.currentState(), "Rest");
}

TEST_F(AnimatorTest, AnyStateTransitionAndImplicitExitTime) {
  animator.setTrigger("hit");
  animator.advance(0.01f);
  EXPECT_EQ(animator.currentState(), "Hit");
  animator.advance(0.2f);
  EXPECT_EQ(animator.currentState(), "Hit");
  animator.advance(0.2f);  // no conditions: leaves at its end
  EXPECT_EQ(animator.currentState(), "Idle");
}

// The reported length is the state's own length divided by state speed times animator speed: Rest
// gives 2 / (2 * 1) = 1 s and 2 / (2 * 0.5) = 2 s. At animator speed 0 there is nothing to divide
// by, and the plain 2 s is expected.
TEST_F(AnimatorTest, StateLengthFollowsSpeeds) {
  struct Case {
    const char* state;
    float animatorSpeed;
    float length;
  };
  for (const Case& c : {Case{"Idle", 1, 1}, Case{"Rest", 1, 1}, Case{"Rest", 0.5f, 2}, Case{"Rest", 0, 2}}) {
    animator.speed = c.animatorSpeed;
    animator.play(c.state);
    EXPECT_FLOAT_EQ(animator.currentStateLength(), c.length) << c.state << " at " << c.animatorSpeed;
  }
}

// Playing the current state again is a real exit and entry, with its time back at 0. The two
// warnings are one for "Fly", although it is asked for twice, and one for the undeclared parameter
// "nope"; a failed play leaves the current state alone.
TEST_F(AnimatorTest, PlayRestartsTheCurrentStateAndUnknownWarnsOnce) {
  animator.play("Rest");
  animator.advance(0.5f);
  hooks.clear();
  animator.play("Rest");
  EXPECT_EQ(animator.normalizedTime(), 0);
  EXPECT_EQ(hooks, (std::vector<std::string>{"exit Rest", "enter Rest"}));
  LogCapture log;
  EXPECT_FALSE(animator.play("Fly"));
  EXPECT_FALSE(animator.play("Fly"));
  animator.setBool("nope", true);
  EXPECT_EQ(log.countLevel(LogLevel::Warning), 2);
  EXPECT_EQ(animator.currentState(), "Rest");
}

// Both the state and the bool are moved off their defaults first, so the checks after reactivation
// can fail if either survives.
TEST_F(AnimatorTest, DisablingGoesBackToTheDefaultWithDefaultParameters) {
  animator.setBool("happy", true);
  animator.play("Rest");
  object.setActive(false);
  object.setActive(true);
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_FALSE(animator.getBool("happy"));
}

// The skeleton is added before the animator, whose first state must start "sleep" at once, before
// any step. A state without a length of its own takes the skeleton animation's: 3 s for "sleep",
// and 0.8 s at speed 2 gives 0.4 s for "wave".
TEST(AnimatorSkeleton, StatesDriveTheSkeletonAndReportItsLength) {
  World world;
  GameObject& o = world.createObject("baby");
  world.createObject("arm", &o);
  auto data = std::make_shared<SkeletonData>();
  const int arm = data->addPart("arm");
  data->addAnimation("sleep", 3).channel(arm).pose.rotation.add(0, 0).add(3, 30);
  data->addAnimation("wave", 0.8f).channel(arm).pose.rotation.add(0, 0).add(0.8f, 90);
  data->finish();
  auto& skel = o.addComponent<SkeletonAnimation>(data);

  AnimatorController c;
  c.addTrigger("wake");
  c.addState("Sleeping").skeleton = "sleep";
  auto& waving = c.addState("Waving");
  waving.skeleton = "wave";
  waving.speed = 2;
  c.states[0].transitions.push_back({"Waving", {{"wake"}}, std::nullopt});
  int entered = 0;
  waving.onEnter = [&](Animator&) { ++entered; };
  c.finish();
  // The controller is moved from here, so its states, hooks and transitions must be complete by
  // now.
  auto& animator = o.addComponent<Animator>(std::make_shared<AnimatorController>(std::move(c)));

  EXPECT_EQ(skel.currentAnimation(), "sleep");
  EXPECT_FLOAT_EQ(animator.currentStateLength(), 3);
  animator.setTrigger("wake");
  world.step(0.1f);
  EXPECT_EQ(animator.currentState(), "Waving");
  EXPECT_EQ(skel.currentAnimation(), "wave");
  EXPECT_FLOAT_EQ(skel.timeScale, 2);
  EXPECT_FLOAT_EQ(animator.currentStateLength(), 0.4f);
  EXPECT_EQ(entered, 1);
}

// Clip values combine with the rest pose instead of replacing it: scale is multiplied and position
// is added. Halfway through the 0.4 s clip, scale 0.5 * 2 = 1 and y = 0 - 0.5.
TEST(AnimatorClip, ClipPosesTheObjectRelativeToItsRestPoseAndRestoresIt) {
  World world;
  GameObject& o = world.createObject("button");
  o.transform().setLocalScale({2, 2, 2});
  o.transform().setLocalPosition({5, 0, 0});
  auto c = AnimatorController::fromJsonText(R"({
    "parameters": { "show": "trigger" },
    "states": [
      { "name": "Hidden", "transitions": [ { "to": "Pop", "when": ["show"] } ] },
      { "name": "Pop", "loop": false,
        "clip": { "scale": [ { "t": 0, "v": 0 }, { "t": 0.4, "v": 1 } ],
                  "position": [ { "t": 0, "v": [0, -1] }, { "t": 0.4, "v": [0, 0] } ] },
        "events": [ { "t": 0.2, "name": "sound" } ] }
    ]
  })");
  ASSERT_TRUE(c);
  auto& animator = o.addComponent<Animator>(std::make_shared<AnimatorController>(*c));
  std::vector<std::string> events;
  animator.onEvent = [&](std::string_view s, std::string_view e) {
    events.push_back(std::string(s) + ":" + std::string(e));
  };
  animator.setTrigger("show");
  // A step of zero takes the transition without using up clip time, so the next 0.2 s lands
  // exactly on the middle of the clip and on its event.
  animator.advance(0);
  EXPECT_EQ(animator.currentState(), "Pop");
  animator.advance(0.2f);
  EXPECT_EQ(o.transform().localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(o.transform().localPosition(), Vec3(5, -0.5f, 0));
  EXPECT_FLOAT_EQ(animator.currentStateLength(), 0.4f);
  EXPECT_EQ(events, std::vector<std::string>{"Pop:sound"});
  // Hidden has no clip, so entering it must give back the rest pose.
  animator.play("Hidden");
  EXPECT_EQ(o.transform().localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(o.transform().localPosition(), Vec3(5, 0, 0));
}

// A controller is still returned: the faulty members are reported one by one and do not make the
// whole load fail.
TEST(AnimatorController, JsonProblemsAreReported) {
  LogCapture log;
  auto c = AnimatorController::fromJsonText(R"({
    "parameters": { "a": 3 },
    "default": "Nowhere",
    "states": [ { "name": "S", "transitions": [ { "to": "T", "when": ["b"] } ] } ]
  })");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->defaultState, "");
  EXPECT_EQ(log.countLevel(LogLevel::Warning), 4);  // parameter, default, target, condition
}

}  // namespace
