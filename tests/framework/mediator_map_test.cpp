/*
 * Checks how views placed in a world get their mediators from the context of that world, and how
 * the two part again. A view registers once its context has started, at which point the mapped
 * mediator is added to the same game object, injected and told to register. Mediators listen on
 * the context's shared dispatcher or on their view's private one and write results back into the
 * view. Tests with the fixture have a started context from the beginning; the others build worlds
 * and contexts by hand to vary the order of creation and destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "framework/framework.hpp"

namespace {

struct ViewJournal {
  std::vector<std::string> entries;
  void add(std::string e) { entries.push_back(std::move(e)); }
};

struct ScoreView : fw::View {
  // Has to be set before onAwake(), which uses it unchecked. Tests therefore add this view inside
  // a scene build or a BuildScope, which delay awake.
  ViewJournal* journal = nullptr;
  std::string label;
  void onAwake() override { journal->add("view awake"); }
  void start() override { journal->add("view start, label " + label); }
};

// Scoped listening on the shared channel.
struct ScoreMediator : fw::Mediator<ScoreView> {
  ViewJournal* journal = nullptr;
  // Injection comes before onRegister(), which already writes to the journal.
  void inject(fw::Injector& in) override { journal = &in.get<ViewJournal>(); }
  void onRegister() override {
    journal->add("mediator register");
    // Set on registration and read in the view's start(), so "label 0" in the journal proves that
    // the mediator was in place before the view started.
    view->label = std::string(1, '0');  // (a literal here trips a false -Wrestrict in GCC 12)
    listen("UPDATE_SCORE", &ScoreMediator::onScore);
  }
  void onRemove() override { journal->add("mediator remove"); }
  void onScore(const fw::Event& e) { view->label = std::to_string(e.data.integer()); }
};

// The fall zone: its private "DEDUCT_LIFE" becomes the shared "DEDUCT_LIFE".
struct CounterView : fw::View {
  void brickFell() { dispatcher().dispatch("DEDUCT_LIFE"); }
};
struct CounterMediator : fw::Mediator<CounterView> {
  // Listens on the view's own dispatcher while dispatch() below raises on the shared one. With the
  // same name on both, a single channel would make the mediator hear its own event again.
  void onRegister() override { listenTo(view->dispatcher(), "DEDUCT_LIFE", &CounterMediator::onDeductLife); }
  void onDeductLife() { dispatch("DEDUCT_LIFE"); }
};

// Explicit listening: added when registered, removed in onRemove.
struct LivesView : fw::View {
  int fullHearts = 0;
};
struct LivesMediator : fw::Mediator<LivesView> {
  void onRegister() override { dispatcher().addListener("Home", this, &LivesMediator::onHome); }
  // Has to name the same event, owner and member as the addListener call, since these together
  // identify the listener.
  void onRemove() override { dispatcher().removeListener("Home", this, &LivesMediator::onHome); }
  void onHome() { view->fullHearts = 3; }
};

struct UnmappedView : fw::View {};

struct MediatorTestContext : fw::Context {
  using Context::Context;
  // Has to be set before start(), because mapBindings() dereferences it.
  ViewJournal* journal = nullptr;
  void mapBindings() override {
    injector().bindValue(*journal);
    mediators().mapView<ScoreView, ScoreMediator>();
    mediators().mapView<CounterView, CounterMediator>();
    mediators().mapView<LivesView, LivesMediator>();
  }
};

struct MediatorMapTest : ::testing::Test {
  ViewJournal journal;  // outlives the world, whose teardown still reports
  engine::World world;
  MediatorTestContext context{&world};  // goes before the world: mediators outlive their context
  void SetUp() override {
    context.journal = &journal;
    context.start();
  }
  void frame() { world.step(1.0f / 60); }
  // Awake is not held back here, so the view is already registered on return when the context has
  // started. Only suitable for views that need no field set first.
  template <class V>
  V& addView(const char* name) {
    return world.createObject(name).addComponent<V>();
  }
};

TEST_F(MediatorMapTest, ViewInALaterSceneGetsItsMediatorBeforeItsFirstFrame) {
  ScoreView* view = nullptr;
  // Captures the local view by reference, which works because loadNow() runs the builder before it
  // returns.
  world.scenes().registerScene("05_Game", [&](engine::World& w, engine::Scene&) {
    view = &w.createObject("score").addComponent<ScoreView>();
    view->journal = &journal;  // set before awake: the scene build holds it back
  });
  world.scenes().loadNow("05_Game");
  ASSERT_NE(view, nullptr);
  auto* mediator = view->gameObject().getComponent<ScoreMediator>();
  ASSERT_NE(mediator, nullptr);
  EXPECT_EQ(mediator->view, view);
  EXPECT_EQ(view->mediator(), mediator);
  EXPECT_TRUE(view->registered());
  frame();
  // Awake and registration happen during the load; start() comes with the first frame.
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"view awake", "mediator register", "view start, label 0"}));
  context.dispatcher().dispatch("UPDATE_SCORE", 14);
  EXPECT_EQ(view->label, "14");
}

TEST_F(MediatorMapTest, MediatorGoesWithTheObjectAndTakesItsListeners) {
  engine::GameObject* object = nullptr;
  {
    engine::World::BuildScope scope(world);  // holds awake back until the fields are set
    // Two views on one object bring two mediators, one with scoped and one with explicit
    // listening, so a single destroy covers both ways of cleaning up.
    object = &world.createObject("panel");
    object->addComponent<ScoreView>().journal = &journal;
    object->addComponent<LivesView>();
  }
  auto& shared = context.dispatcher();
  EXPECT_TRUE(shared.hasListener("UPDATE_SCORE"));
  EXPECT_TRUE(shared.hasListener("Home"));
  // The reference turns false once the mediator is destroyed, where a raw pointer would dangle.
  engine::Ref<ScoreMediator> mediator(object->getComponent<ScoreMediator>());
  ASSERT_TRUE(mediator);
  world.destroy(*object);
  frame();
  EXPECT_FALSE(mediator);
  // Only ScoreMediator reports its removal; LivesMediator writes nothing to the journal.
  EXPECT_EQ(journal.entries.back(), "mediator remove");
  EXPECT_FALSE(shared.hasListener("UPDATE_SCORE"));  // scoped: went by itself
  EXPECT_FALSE(shared.hasListener("Home"));          // explicit: removed in onRemove
  shared.dispatch("UPDATE_SCORE", 3);                // nobody left to hear it
}

TEST_F(MediatorMapTest, PrivateChannelIsNotTheSharedOne) {
  auto& counter = addView<CounterView>("fall zone");
  int shared = 0;
  context.dispatcher().addListener("DEDUCT_LIFE", this, [&] { ++shared; });
  EXPECT_NE(&counter.dispatcher(), &context.dispatcher());
  // The private event reaches the mediator, which raises the shared one, which the lambda counts:
  // 1.
  counter.brickFell();
  EXPECT_EQ(shared, 1);  // re-dispatched once, not looping back to the mediator
  EXPECT_EQ(counter.dispatcher().listenerCount("DEDUCT_LIFE"), 1);
}

// Registered does not imply a mediator: both views register with a null one. Two views of the same
// unmapped type share a single warning.
TEST_F(MediatorMapTest, UnmappedViewRegistersHarmlesslyWithOneWarning) {
  engine::LogCapture log;
  engine::log::setQuiet(true);
  auto& a = addView<UnmappedView>("a");
  auto& b = addView<UnmappedView>("b");
  engine::log::setQuiet(false);
  EXPECT_TRUE(a.registered());
  EXPECT_TRUE(b.registered());
  EXPECT_EQ(a.mediator(), nullptr);
  EXPECT_EQ(log.countLevel(engine::LogLevel::Warning), 1);
}

TEST(ContextlessViewTest, ViewWaitsForTheContextToStart) {
  ViewJournal journal;
  engine::World world;
  auto& lives = world.createObject("hearts").addComponent<LivesView>();
  EXPECT_FALSE(lives.registered());
  world.step(1.0f / 60);
  lives.dispatcher().dispatch("Home");  // no context: the private channel still works, unheard
  {
    // The inner scope destroys the context before its world, so that the lookup after it can check
    // that the world no longer has one.
    MediatorTestContext context(&world);
    context.journal = &journal;
    EXPECT_FALSE(lives.registered());  // made, not yet started
    // Starting picks up views that were created earlier and have been waiting.
    context.start();
    ASSERT_TRUE(lives.registered());
    context.dispatcher().dispatch("Home");
    EXPECT_EQ(lives.fullHearts, 3);
  }
  EXPECT_EQ(fw::Context::of(world), nullptr);
}

TEST(ContextlessViewTest, AViewRegistersOnlyWithItsOwnWorldsContext) {
  ViewJournal journal;
  engine::World first;
  engine::World second;
  MediatorTestContext firstContext(&first);
  firstContext.journal = &journal;
  firstContext.start();
  auto& lives = second.createObject("hearts").addComponent<LivesView>();
  second.step(1.0f / 60);
  EXPECT_FALSE(lives.registered()) << "another world's started context is not this view's";
  EXPECT_EQ(fw::Context::of(first), &firstContext);
  EXPECT_EQ(fw::Context::of(second), nullptr);

  MediatorTestContext secondContext(&second);
  secondContext.journal = &journal;
  secondContext.start();
  ASSERT_TRUE(lives.registered());
  firstContext.dispatcher().dispatch("Home");
  // The first context's "Home" must not reach a mediator that belongs to the second world; only
  // the second context's dispatch fills the 3 hearts.
  EXPECT_EQ(lives.fullHearts, 0);
  secondContext.dispatcher().dispatch("Home");
  EXPECT_EQ(lives.fullHearts, 3);
}

TEST(ContextlessViewTest, AContextThatOutlivesItsWorldIsHarmless) {
  ViewJournal journal;
  auto world = std::make_unique<engine::World>();
  MediatorTestContext context(world.get());
  context.journal = &journal;
  context.start();
  // Destroys the world while the context is still started, the reverse of the order the fixture
  // keeps.
  world.reset();
  context.dispatcher().dispatch("Home");  // nothing left to hear it; nothing to crash
}

}  // namespace
