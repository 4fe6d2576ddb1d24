/*
 * Moves a component through its lifecycle, using flags so that a repeated or late request does
 * nothing. runAwake registers the component with the world and goes on to runEnable, which queues
 * it for its start; runStart then calls start only if the component is still active and enabled.
 * Enabling or disabling before awake only records the flag, which runAwake reads later.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

void Component::setRestsWithBody(bool rests) {
  if (rests == restsWithBody_) return;
  restsWithBody_ = rests;
  if (owner_ && owner_->bodySleeping()) world().restingChanged(!rests);
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!awoken_ || destroyed_) return;
  if (enabled && owner_->activeInHierarchy()) runEnable();
  else if (!enabled)
    runDisable();
}

void Component::runAwake() {
  if (awoken_ || destroyed_) return;
  awoken_ = true;
  world().registerBehaviour(this);
  awake();
  // awake() may itself have disabled or destroyed the component or deactivated its object, so the
  // state is read again here.
  if (!destroyed_ && enabled_ && owner_->activeInHierarchy()) runEnable();
}

void Component::runEnable() {
  if (enableCalled_ || destroyed_) return;
  enableCalled_ = true;
  // Disabling and enabling again before the start queues the component a second time; started_
  // turns the extra runStart into a no-op.
  if (!started_) world().pendingStart_.push_back(this);
  onEnable();
}

void Component::runDisable() {
  if (!enableCalled_) return;
  enableCalled_ = false;
  onDisable();
}

void Component::runStart() {
  if (started_ || destroyed_ || !isActiveAndEnabled()) return;
  started_ = true;
  start();
}

RoutineHandle Component::startRoutine(Routine routine) {
  if (destroyed_ || !owner_->activeInHierarchy()) return {};  // like an inactive object: nothing runs
  return world().routines().start(std::move(routine), this);
}

void Component::stopRoutine(const RoutineHandle& handle) { world().routines().stop(handle); }
void Component::stopAllRoutines() { world().routines().stopAll(this); }

}  // namespace engine
