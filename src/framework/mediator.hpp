// A mediator connects one view to the rest of the game: it listens to its view's private
// channel and to the shared dispatcher, and dispatches shared events. The context adds it to
// the view's object when the view registers, fills `view`, calls `inject` and then onRegister.
// It is destroyed with the view's object; onRemove runs in its destruction hook.
//
// Two ways to listen, both fine:
//   listen("GAME_OVER", &ScoreMediator::onGameOver);     // removed by itself when the mediator goes
//   listenTo(view->dispatcher(), "DEDUCT_LIFE", &CounterMediator::onDeductLife);
// or explicitly, removing the listener in onRemove:
//   dispatcher().addListener("Home", this, &LivesMediator::onHome);     // in onRegister
//   dispatcher().removeListener("Home", this, &LivesMediator::onHome);  // in onRemove
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/component.hpp"
#include "framework/event_dispatcher.hpp"
#include "framework/injector.hpp"
#include "framework/view.hpp"

namespace fw {

namespace detail {
template <class M>
struct MemberClass;
template <class X, class R, class... A>
struct MemberClass<R (X::*)(A...)> {
  using type = X;
};
template <class X, class R, class... A>
struct MemberClass<R (X::*)(A...) noexcept> {
  using type = X;
};
}  // namespace detail

class MediatorBase : public engine::Component, public Injectable {
 public:
  /// Runs once, right after the mediator is attached and injected.
  virtual void onRegister() {}
  /// Runs once, when the mediator is destroyed (with its object), before its scoped listeners go.
  virtual void onRemove() {}

  /// The shared dispatcher of the context this mediator registered with (from onRegister on).
  EventDispatcher& dispatcher() const { return *shared_; }
  void dispatch(std::string_view name, const EventData& data = {}) { shared_->dispatch(name, data); }

  /// Scoped listener on the shared dispatcher: a member function of this mediator.
  template <class M>
  requires std::is_member_function_pointer_v<M>
  void listen(std::string_view name, M member) { listenTo(*shared_, name, member); }
  /// Scoped listener on the shared dispatcher: a callable, identified by `key` among this
  /// mediator's callables for that event.
  template <class F>
  requires EventDispatcher::kCallback<F>
  void listen(std::string_view name, F&& callback, int key = 0) {
    listenTo(*shared_, name, std::forward<F>(callback), key);
  }
  /// Scoped listener on any dispatcher (usually the view's channel).
  template <class M>
  requires std::is_member_function_pointer_v<M>
  void listenTo(EventDispatcher& d, std::string_view name, M member) {
    using X = typename detail::MemberClass<M>::type;
    static_assert(std::is_base_of_v<MediatorBase, X>, "listen to a member function of this mediator");
    auto* self = static_cast<X*>(this);
    keep(d, name, EventDispatcher::memberKey(self, member), d.subscribe(name, self, member));
  }
  template <class F>
  requires EventDispatcher::kCallback<F>
  void listenTo(EventDispatcher& d, std::string_view name, F&& callback, int key = 0) {
    keep(d, name, EventDispatcher::callableKey(this, key), d.subscribe(name, this, std::forward<F>(callback), key));
  }
  /// Removes a listener of this mediator now, scoped or explicit; harmless when absent.
  template <class M>
  requires std::is_member_function_pointer_v<M>
  void stopListening(std::string_view name, M member) { stopListening(*shared_, name, member); }
  template <class M>
  requires std::is_member_function_pointer_v<M>
  void stopListening(EventDispatcher& d, std::string_view name, M member) {
    using X = typename detail::MemberClass<M>::type;
    forget(d, name, EventDispatcher::memberKey(static_cast<X*>(this), member));
  }
  void stopListening(std::string_view name, int key = 0) { stopListening(*shared_, name, key); }
  void stopListening(EventDispatcher& d, std::string_view name, int key = 0) {
    forget(d, name, EventDispatcher::callableKey(this, key));
  }

  /// Sealed: runs onRemove (when registered) and then drops the scoped listeners.
  void onDestroy() final;

 private:
  friend class MediatorMap;
  virtual void attachView(View& view) = 0;
  void keep(EventDispatcher& d, std::string_view name, const ListenerKey& key, Subscription s);
  void forget(EventDispatcher& d, std::string_view name, const ListenerKey& key);

  std::shared_ptr<EventDispatcher> shared_;  // keeps the channel valid even if the context goes first
  std::vector<Subscription> subscriptions_;
  bool registered_ = false;
};

/// The base of every mediator: `view` is the registering view, typed. It stays valid for the
/// mediator's whole life, onRemove included, because both go with their object.
template <class V>
class Mediator : public MediatorBase {
  static_assert(std::is_base_of_v<View, V>);

 public:
  V* view = nullptr;

 private:
  void attachView(View& v) override { view = &static_cast<V&>(v); }
};

}  // namespace fw
