// The text notification list.
#include "locale/text_event.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

TEST(TextEventTest, ListenersAnswerInOrderAndCanBeRemoved) {
  TextEvent event;
  std::vector<std::string> heard;
  const int a = event.AddListener([&](const std::string& t) { heard.push_back("a " + t); });
  event.AddListener([&](const std::string& t) { heard.push_back("b " + t); });
  event.Invoke("1");
  event.RemoveListener(a);
  event.Invoke("2");
  EXPECT_EQ(heard, (std::vector<std::string>{"a 1", "b 1", "b 2"}));
  event.RemoveAllListeners();
  EXPECT_EQ(event.listenerCount(), 0u);
}

TEST(TextEventTest, ChangesWhileRaisingCountFromTheNextRaise) {
  TextEvent event;
  std::vector<std::string> heard;
  // Declared ahead of the first listener, which captures it by reference: the id is known only
  // once the second listener has been added.
  int second = 0;
  event.AddListener([&](const std::string& t) {
    heard.push_back("a " + t);
    event.RemoveListener(second);
    event.AddListener([&](const std::string& u) { heard.push_back("late " + u); });
  });
  second = event.AddListener([&](const std::string& t) { heard.push_back("b " + t); });
  event.Invoke("1");
  EXPECT_EQ(heard, (std::vector<std::string>{"a 1"}));
  // Two listeners, less the removed "b", plus the late one, make two. The late one is counted
  // already but was not heard in this raise.
  EXPECT_EQ(event.listenerCount(), 2u);
}

}  // namespace
}  // namespace game
