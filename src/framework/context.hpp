// The application context: the one place where the app's shared objects, views and commands
// are wired. It owns the injector, the shared dispatcher, the command map and the mediator map.
//
//   class GameContext : public fw::Context {
//     using Context::Context;
//     void mapBindings() override {
//       injector().bindSingleton<ConfigService>();
//       mediators().mapView<ScoreView, ScoreMediator>();
//       commands().map<StartCommand>(fw::kContextStart, fw::Run::Once);
//     }
//   };
//
// There is one context per world, which every view of that world registers with, whatever
// scene it is in. `start()` runs mapBindings, raises kContextStart once, and then registers the
// views of its world that awoke while it had not started (in the order they awoke). Views that
// awake later register at once. Two worlds in one process have two contexts that never see
// each other's views. Tests make and destroy their own; destroying a world's context leaves the
// world without one (views then wait for the next). Mediators that outlive their context keep
// a working shared dispatcher without commands, so their removals stay harmless.
#pragma once

#include <memory>
#include <string_view>

#include "framework/command_map.hpp"
#include "framework/event_dispatcher.hpp"
#include "framework/injector.hpp"
#include "framework/mediator_map.hpp"

namespace engine {
class World;
}

namespace fw {

class View;
struct ContextLink;

/// Raised once on the shared dispatcher when the context starts.
inline constexpr std::string_view kContextStart = "fw.ContextStart";

class Context {
 public:
  /// Binds the framework's own objects (Context, EventDispatcher = the shared one, CommandMap,
  /// MediatorMap, and the World when given) and becomes the world's context. Without a world
  /// no view registers with it (commands and the dispatcher still work).
  explicit Context(engine::World* world = nullptr);
  virtual ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  /// mapBindings, then kContextStart, then the waiting views. A second call does nothing.
  void start();
  bool started() const { return started_; }

  Injector& injector() { return injector_; }
  EventDispatcher& dispatcher() { return *dispatcher_; }
  CommandMap& commands() { return commands_; }
  MediatorMap& mediators() { return mediators_; }

  /// The world's context; null before one is made (or after it is destroyed).
  static Context* of(const engine::World& world);

  /// Called by View at the end of its awake: registers now, or when its world's context starts.
  static void registerView(View& view);

 protected:
  virtual void mapBindings() {}

 private:
  Injector injector_;
  std::shared_ptr<EventDispatcher> dispatcher_ = std::make_shared<EventDispatcher>();
  CommandMap commands_{*dispatcher_, injector_};
  MediatorMap mediators_{dispatcher_, injector_};
  bool started_ = false;
  friend struct ContextLink;
  ContextLink* link_ = nullptr;  // the world's record of its context; null without a world
};

}  // namespace fw
