/*
 * Drives a started context through its dispatcher and checks which commands run, how often, and in
 * what order relative to listeners. The fixture resets the static counters and starts a new
 * context before each test, so a test begins with the bindings mapped and the start event already
 * raised. The tests never hold a command object, so commands report through static fields and
 * through the journal and lives that the context binds for injection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/context.hpp"

namespace {

struct Journal {
  std::vector<std::string> entries;
};

struct Lives {
  int current = 2;
};

// Deducts a life and ends the run at the last one: the shape of the game's own commands.
struct DeductCommand : fw::Command {
  // Kept for counting only: the objects are gone after their dispatch, so these pointers must not
  // be dereferenced.
  static inline std::vector<const DeductCommand*> made;
  static inline int alive = 0;
  DeductCommand() { ++alive; }
  ~DeductCommand() override { --alive; }

  Lives* lives = nullptr;
  Journal* journal = nullptr;
  void inject(fw::Injector& in) override {
    lives = &in.get<Lives>();
    journal = &in.get<Journal>();
  }
  void execute() override {
    made.push_back(this);
    EXPECT_EQ(alive, 1);  // one object per dispatch, gone after it ran
    journal->entries.push_back("command " + std::string(event().name) + " " + payload().text());
    // Raised from inside execute(), so GAME_OVER listeners finish before the DEDUCT_LIFE listeners
    // are reached. Starting from 2, the first dispatch leaves 1 and raises nothing; the second
    // reaches 0 and raises it.
    if (--lives->current == 0) dispatcher().dispatch("GAME_OVER");
  }
};

struct StartCommand : fw::Command {
  static inline int runs = 0;
  void execute() override { ++runs; }
};

struct WelcomeCommand : fw::Command {
  static inline int runs = 0;
  void execute() override {
    ++runs;
    // Would recurse if the mapping were still in place while the command runs.
    dispatcher().dispatch(event().name);  // raised again from inside: must not run it again
  }
};

struct TestContext : fw::Context {
  Lives lives;
  Journal journal;
  std::vector<std::string> order;
  void mapBindings() override {
    order.push_back("mapBindings");
    injector().bindValue(lives);
    injector().bindValue(journal);
    commands().map<StartCommand>(fw::kContextStart, fw::Run::Once);
    commands().map<WelcomeCommand>("TUTORIAL_WELCOME", fw::Run::Once);
    commands().map<DeductCommand>("DEDUCT_LIFE");
    commands().map<DeductCommand>("DEDUCT_LIFE");  // again: still one command per dispatch
    dispatcher().addListener(fw::kContextStart, this, [this] { order.push_back("start event"); });
  }
};

struct CommandMapTest : ::testing::Test {
  TestContext context;
  Journal& journal = context.journal;
  // Statics survive from test to test, so they are reset here, and before start(), because start()
  // itself runs StartCommand. The alive count needs no reset as long as each command is destroyed
  // after its dispatch.
  void SetUp() override {
    DeductCommand::made.clear();
    StartCommand::runs = 0;
    WelcomeCommand::runs = 0;
    context.start();
  }
};

TEST_F(CommandMapTest, StartMapsBindingsThenRaisesTheStartEventOnce) {
  EXPECT_EQ(context.order, (std::vector<std::string>{"mapBindings", "start event"}));
  EXPECT_EQ(StartCommand::runs, 1);
  context.start();
  context.dispatcher().dispatch(fw::kContextStart);
  EXPECT_EQ(StartCommand::runs, 1);
  EXPECT_FALSE(context.commands().hasCommand<StartCommand>(fw::kContextStart));
  // The three entries are mapBindings, the event from SetUp and the manual dispatch. The second
  // start() adds none.
  EXPECT_EQ(context.order.size(), 3u);  // the second raise reached the listener only
}

TEST_F(CommandMapTest, RunOnceMappingIsDroppedBeforeItRuns) {
  context.dispatcher().dispatch("TUTORIAL_WELCOME");
  context.dispatcher().dispatch("TUTORIAL_WELCOME");
  EXPECT_EQ(WelcomeCommand::runs, 1);
}

TEST_F(CommandMapTest, NewInjectedCommandPerDispatchRunsBeforeListeners) {
  context.dispatcher().addListener("DEDUCT_LIFE", this, [this](const fw::Event& e) {
    journal.entries.push_back("listener " + e.data.text());
  });
  context.dispatcher().addListener("GAME_OVER", this, [this] { journal.entries.push_back("game over"); });
  context.dispatcher().dispatch("DEDUCT_LIFE", "x");
  context.dispatcher().dispatch("DEDUCT_LIFE", "y");
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"command DEDUCT_LIFE x", "listener x", "command DEDUCT_LIFE y",
                                                       "game over", "listener y"}));
  EXPECT_EQ(DeductCommand::made.size(), 2u);
  EXPECT_EQ(context.lives.current, 0);
  EXPECT_EQ(DeductCommand::alive, 0);
}

TEST_F(CommandMapTest, UnmappedEventRunsNoCommand) {
  // One unmap is enough although mapBindings maps the pair twice.
  context.commands().unmap<DeductCommand>("DEDUCT_LIFE");
  context.dispatcher().dispatch("DEDUCT_LIFE");
  // Differs from the mapped name in case only, so it would match nothing even without the unmap.
  context.dispatcher().dispatch("deduct_life");
  EXPECT_TRUE(DeductCommand::made.empty());
  EXPECT_EQ(context.lives.current, 2);
}

}  // namespace
