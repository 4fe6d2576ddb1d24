/*
 * Registers a view after its onAwake, unless that code destroyed it or scheduled its destruction.
 */
#include "framework/view.hpp"

#include "framework/context.hpp"
#include "framework/mediator.hpp"

namespace fw {

MediatorBase* View::mediator() const { return mediator_.get(); }

void View::awake() {
  onAwake();
  if (alive() && !destroyScheduled()) Context::registerView(*this);
}

}  // namespace fw
