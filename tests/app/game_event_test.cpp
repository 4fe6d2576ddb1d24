/*
 * Checks the order and bookkeeping of an event's listeners, which append their names to a shared
 * list that then shows who answered and when.
 */
#include "app/game_event.hpp"

#include <gtest/gtest.h>

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace game {
namespace {

struct GameEventTest : ::testing::Test {
  engine::World world;
  std::shared_ptr<GameEvent> event = std::make_shared<GameEvent>("showPause");
  std::vector<std::string> heard;

  GameEventsListener& listener(const std::string& name) {
    engine::World::BuildScope scope(world);  // fields first, then it becomes active
    auto& l = world.createObject(name).addComponent<GameEventsListener>();
    l.gameEvent = event;
    // The name is captured by value because the response outlives this call's argument.
    l.response.push_back([this, name] { heard.push_back(name); });
    return l;
  }
};

TEST_F(GameEventTest, RaiseAnswersLastRegisteredFirst) {
  listener("a");
  listener("b");
  event->Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"b", "a"}));
}

TEST_F(GameEventTest, ListenerThatUnregistersWhileAnsweringDoesNotHideEarlierOnes) {
  listener("a");
  auto& b = listener("b");
  // As b answers first, its removal shrinks the list while Raise is still walking it, and a must
  // still be reached.
  b.response.push_back([&] { event->UnRegisterListener(&b); });
  event->Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(event->listenerCount(), 1u);
}

TEST_F(GameEventTest, RegisteringTwiceKeepsOneEntry) {
  auto& a = listener("a");
  // The listener is already registered through its activation, so this is the second attempt.
  event->RegisterListener(&a);
  EXPECT_EQ(event->listenerCount(), 1u);
}

TEST_F(GameEventTest, InactiveListenerIsNotRegistered) {
  auto& a = listener("a");
  // Deactivation must take it off the event even though its gameEvent field is still set.
  a.gameObject().setActive(false);
  event->Raise();
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game
