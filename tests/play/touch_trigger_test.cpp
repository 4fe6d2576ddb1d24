#include "play/touch_trigger.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_event.hpp"
#include "engine/scene/world.hpp"

namespace {

TEST(TouchTrigger, PressTellsCodeFirstThenTheSceneAndReleaseTellsTheScene) {
  engine::World world;
  auto& trigger = world.createObject("Button").addComponent<game::TouchTrigger>();
  std::vector<std::string> calls;
  engine::Connection code = trigger.onTouched.connect([&] { calls.push_back("code"); });
  trigger.onTouchEvent = {[&] { calls.push_back("scene down"); }};
  trigger.onTouchReleasedEvent = {[&] { calls.push_back("scene up"); }};

  trigger.onPointerDown(engine::PointerEvent{});
  trigger.onPointerUp(engine::PointerEvent{});
  // The single "code" entry also shows that a release does not raise onTouched again.
  EXPECT_EQ(calls, (std::vector<std::string>{"code", "scene down", "scene up"}));
}

// A scene's event list may hold empty calls (a slot left unfilled), and code may not listen at
// all: the press and the release still reach every call that is there.
TEST(TouchTrigger, EmptyCallsAreSkippedAndTheOthersStillRun) {
  engine::World world;
  auto& trigger = world.createObject("Button").addComponent<game::TouchTrigger>();
  std::vector<std::string> calls;
  trigger.onTouchEvent = {nullptr, [&] { calls.push_back("scene down"); }};
  trigger.onTouchReleasedEvent = {[&] { calls.push_back("scene up"); }, nullptr};
  trigger.onPointerDown(engine::PointerEvent{});
  trigger.onPointerUp(engine::PointerEvent{});
  EXPECT_EQ(calls, (std::vector<std::string>{"scene down", "scene up"}));
}

}  // namespace
