// A view: a scene component that shows something and takes input. It raises plain
// notifications on its own private dispatcher, which only its mediator listens to.
//
// Registration. A view registers with the app's context at the end of its awake, after its own
// `onAwake` code, so its mediator exists, is injected and has run onRegister before the view's
// start (before its first frame). A view that awakes while no context has started waits and
// registers when one starts. A view whose type has no mediator mapped registers harmlessly.
#pragma once

#include "engine/scene/component.hpp"
#include "framework/event_dispatcher.hpp"

namespace fw {

class MediatorBase;

class View : public engine::Component {
 public:
  /// The private channel between this view and its mediator (not the shared dispatcher).
  EventDispatcher& dispatcher() { return dispatcher_; }
  /// True once the view has registered with a started context.
  bool registered() const { return registered_; }
  /// The mediator paired with this view; null before registration or without a mapping.
  MediatorBase* mediator() const;

  /// Sealed so that registration cannot be forgotten: override onAwake instead.
  void awake() final;

 protected:
  /// The view's own awake code; runs before it registers with the context.
  virtual void onAwake() {}

 private:
  friend class MediatorMap;
  friend class Context;
  EventDispatcher dispatcher_;
  engine::Ref<MediatorBase> mediator_;
  bool registered_ = false;
};

}  // namespace fw
