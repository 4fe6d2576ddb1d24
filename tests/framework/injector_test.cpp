/*
 * Checks the injector, which hands out one shared instance per type. An instance is either
 * supplied through bindValue() or made on the first get() after bindSingleton(), and is then
 * injected itself.
 */
#include <gtest/gtest.h>

#include "framework/injector.hpp"

namespace {

struct Model {
  int lives = 3;
};

struct Counted {
  static inline int made = 0;
  Counted() { ++made; }
};

// A lazily made instance that receives another shared object.
struct Service : fw::Injectable {
  Model* model = nullptr;
  void inject(fw::Injector& in) override { model = &in.get<Model>(); }
};

TEST(InjectorTest, ValueBindingYieldsTheSameInstanceEverywhere) {
  fw::Injector in;
  Model model;
  in.bindValue(model);
  EXPECT_EQ(&in.get<Model>(), &model);
  EXPECT_EQ(&in.get<Model>(), &in.get<Model>());

  auto owned = std::make_unique<Counted>();
  Counted* raw = owned.get();
  // Ownership passes to the injector here, so the raw pointer was taken beforehand to compare
  // addresses.
  in.bindValue(std::move(owned));
  EXPECT_EQ(&in.get<Counted>(), raw);
}

TEST(InjectorTest, SingleInstanceIsMadeOnFirstRequestThenShared) {
  fw::Injector in;
  // The counter is static and another test also makes a Counted, so it has to start from 0 here.
  Counted::made = 0;
  in.bindSingleton<Counted>();
  EXPECT_TRUE(in.isBound<Counted>());
  EXPECT_FALSE(in.isCreated<Counted>());
  // Binding alone must not construct anything; the first get() does.
  EXPECT_EQ(Counted::made, 0);
  Counted& first = in.get<Counted>();
  EXPECT_EQ(Counted::made, 1);
  EXPECT_EQ(&in.get<Counted>(), &first);
  EXPECT_EQ(Counted::made, 1);
}

TEST(InjectorTest, SingleInstanceIsInjectedWhenMade) {
  fw::Injector in;
  Model model;
  in.bindSingleton<Service>();
  // Works because inject() runs when the service is made, not when it is bound. At bind time there
  // was no Model to find.
  in.bindValue(model);  // bound after the singleton, before its first use
  EXPECT_EQ(in.get<Service>().model, &model);
}

TEST(InjectorTest, UnboundTypeIsNotFound) {
  fw::Injector in;
  // find() reports a missing binding with a null pointer.
  EXPECT_EQ(in.find<Model>(), nullptr);
  EXPECT_FALSE(in.isBound<Model>());
}

}  // namespace
