/*
 * Calls the pointer handlers directly, without stepping the world, to check which callbacks a
 * press and a release reach and in what order.
 */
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

TEST(TouchTrigger, NobodyListeningIsHarmless) {
  engine::World world;
  auto& trigger = world.createObject("Button").addComponent<game::TouchTrigger>();
  // Covers two kinds of silence at once: a list holding an empty callback, which must be skipped
  // and not called, and the other events with no listener added.
  trigger.onTouchEvent = {nullptr};
  trigger.onPointerDown(engine::PointerEvent{});
  trigger.onPointerUp(engine::PointerEvent{});
  SUCCEED();
}

}  // namespace
