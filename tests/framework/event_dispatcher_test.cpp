/*
 * Exercises the event dispatcher alone, without a context: what makes two listeners the same, how
 * names match, and what happens when listeners dispatch, add or remove while a dispatch is
 * running. Listeners write into a journal in the order they are called, so most checks compare
 * that journal with an expected sequence. The last tests cover handles that end a subscription and
 * the depth limit that stops an event from raising itself forever.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "framework/event_dispatcher.hpp"

using fw::Event;
using fw::EventDispatcher;

namespace {

// A listener that writes what it hears into a shared journal.
struct Ear {
  // Not owned. The journal has to outlive the Ear, which is why the fixture declares it before a,
  // b and c.
  std::vector<std::string>* journal;
  std::string id;
  void plain() { journal->push_back(id); }
  void withEvent(const Event& e) {
    journal->push_back(id + ":" + std::string(e.name) + "=" + std::to_string(e.data.integer()));
  }
};

struct DispatcherTest : ::testing::Test {
  EventDispatcher d;
  std::vector<std::string> journal;
  Ear a{&journal, "a"}, b{&journal, "b"}, c{&journal, "c"};
};

// A listener is identified by event, owner and either the member function or, for a function
// object, a number. The body of a lambda plays no part, so the second lambda is dropped as a
// duplicate and the first one stays. The four that remain are a's member, a's lambda, a's lambda
// numbered 2, and b's member, called in the order they were added.
TEST_F(DispatcherTest, AddingTheSameListenerTwiceHasNoEffect) {
  d.addListener("NEW_HIGHSCORE", &a, &Ear::plain);
  d.addListener("NEW_HIGHSCORE", &a, &Ear::plain);
  d.addListener("NEW_HIGHSCORE", &a, [this] { journal.push_back("a-fn"); });
  d.addListener("NEW_HIGHSCORE", &a, [this] { journal.push_back("a-fn again"); });  // same key
  d.addListener(
      "NEW_HIGHSCORE", &a, [this] { journal.push_back("a-fn 2"); }, 2);
  d.addListener("NEW_HIGHSCORE", &b, &Ear::plain);  // another owner is another listener
  EXPECT_EQ(d.listenerCount("NEW_HIGHSCORE"), 4);
  d.dispatch("NEW_HIGHSCORE", 30);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "a-fn", "a-fn 2", "b"}));
}

TEST_F(DispatcherTest, RemovingAnAbsentListenerIsHarmless) {
  d.removeListener("GAME_OVER", &a, &Ear::plain);
  d.removeListener("GAME_OVER", &a);
  d.removeAllListeners(&a);
  d.addListener("GAME_OVER", &a, &Ear::withEvent);
  // Must leave withEvent in place, as the check below confirms.
  d.removeListener("GAME_OVER", &a, &Ear::plain);  // another member of the same owner
  d.removeListener("Home", &a, &Ear::withEvent);   // another event
  EXPECT_TRUE(d.hasListener("GAME_OVER", &a, &Ear::withEvent));
  d.removeListener("GAME_OVER", &a, &Ear::withEvent);
  EXPECT_FALSE(d.hasListener("GAME_OVER"));
}

TEST_F(DispatcherTest, NamesAreExactAndCaseSensitive) {
  d.addListener("Home", &a, &Ear::plain);
  d.dispatch("home");
  d.dispatch("HOME");
  d.dispatch("Home ");
  EXPECT_TRUE(journal.empty());
  d.dispatch("Home");
  EXPECT_EQ(journal, std::vector<std::string>{"a"});
  d.dispatch("WAIT_FOR_SCORE");  // nobody listens: nothing happens
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(DispatcherTest, ListenerReceivesTheEventAndPayload) {
  d.addListener("UPDATE_SCORE", &a, &Ear::withEvent);
  d.dispatch("UPDATE_SCORE", 12);
  EXPECT_EQ(journal, std::vector<std::string>{"a:UPDATE_SCORE=12"});
}

// The inner dispatch runs to its end within the first listener: "deduct", then c hears GAME_OVER,
// then "deduct done", and only then does b hear the outer event.
TEST_F(DispatcherTest, NestedDispatchCompletesBeforeTheOuterGoesOn) {
  d.addListener("DEDUCT_LIFE", &a, [this] {
    journal.push_back("deduct");
    d.dispatch("GAME_OVER");
    journal.push_back("deduct done");
  });
  d.addListener("DEDUCT_LIFE", &b, &Ear::plain);
  d.addListener("GAME_OVER", &c, &Ear::plain);
  d.dispatch("DEDUCT_LIFE");
  EXPECT_EQ(journal, (std::vector<std::string>{"deduct", "c", "deduct done", "b"}));
}

TEST_F(DispatcherTest, RemovalDuringDispatch) {
  struct Case {
    const char* label;
    bool removeSelf, removeLater, removeOwnerOfLater;
    // What is heard in the dispatch that does the removing, and in the one after it. A listener
    // that removes itself doesn't make the next one miss its turn, so the first gives a, b and the
    // second only b. A later listener that is removed is already silent in the first.
    std::vector<std::string> first, second;
  };
  const Case cases[] = {
      {"removes itself", true, false, false, {"a", "b"}, {"b"}},
      {"removes a later one", false, true, false, {"a"}, {"a"}},
      {"removes every listener of a later owner", false, false, true, {"a"}, {"a"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    EventDispatcher dd;
    std::vector<std::string> heard;
    Ear later{&heard, "b"};
    // Runs again in the second dispatch when it has not removed itself. The later listener is then
    // already absent, and removing it once more has no effect.
    dd.addListener("NEW_HIGHSCORE", &a, [&] {
      heard.push_back("a");
      // Without a member function the call addresses the function object registered under this
      // owner.
      if (k.removeSelf) dd.removeListener("NEW_HIGHSCORE", &a);
      if (k.removeLater) dd.removeListener("NEW_HIGHSCORE", &later, &Ear::plain);
      if (k.removeOwnerOfLater) dd.removeAllListeners(&later);
    });
    dd.addListener("NEW_HIGHSCORE", &later, &Ear::plain);
    dd.dispatch("NEW_HIGHSCORE");
    EXPECT_EQ(heard, k.first);
    heard.clear();
    dd.dispatch("NEW_HIGHSCORE");
    EXPECT_EQ(heard, k.second);
  }
}

TEST_F(DispatcherTest, ListenerAddedDuringDispatchHearsTheNextOne) {
  d.addListener("Start_Game", &a, [this] {
    journal.push_back("a");
    // The numbers 0 to 99 make a hundred distinct listeners, so the list grows while it is being
    // walked. In the second dispatch the same numbers are duplicates and add nothing. The empty
    // bodies keep b out of the journal.
    for (int i = 0; i < 100; ++i)
      d.addListener(
          "Start_Game", &b, [] {}, i);  // grows the list
    d.addListener("Start_Game", &c, &Ear::plain);
  });
  d.dispatch("Start_Game");
  EXPECT_EQ(journal, std::vector<std::string>{"a"});
  journal.clear();
  d.dispatch("Start_Game");
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "c"}));
}

TEST_F(DispatcherTest, ScopedListenerGoesWithItsHandle) {
  {
    fw::Subscription s = d.subscribe("Home", &a, &Ear::plain);
    EXPECT_TRUE(d.hasListener("Home", &a, &Ear::plain));
  }
  EXPECT_FALSE(d.hasListener("Home"));

  auto other = std::make_unique<EventDispatcher>();
  // The handle is declared after the dispatcher's pointer but outlives the dispatcher itself,
  // which is destroyed by the reset below.
  fw::Subscription outlives = other->subscribe("Home", &a, &Ear::plain);
  other.reset();  // the dispatcher goes first: releasing the handle later is harmless
  EXPECT_FALSE(outlives.active());
}

TEST_F(DispatcherTest, AnEventLoopIsCutWithAnError) {
  engine::LogCapture log;
  // Quiet affects the log as a whole, so it is switched off again after the dispatch. The capture
  // still counts the error.
  engine::log::setQuiet(true);
  int heard = 0;
  d.addListener("DEDUCT_LIFE", &a, [&] {
    ++heard;
    d.dispatch("DEDUCT_LIFE");
  });
  d.dispatch("DEDUCT_LIFE");
  engine::log::setQuiet(false);
  // Each level calls the listener once, so the count equals the nesting depth reached. The
  // dispatch beyond the limit is refused with one error, and the levels above it then simply
  // return.
  EXPECT_EQ(heard, EventDispatcher::kMaxDepth);
  EXPECT_EQ(log.countLevel(engine::LogLevel::Error), 1);
}

}  // namespace
