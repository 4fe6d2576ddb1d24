/*
 * Runs an AnimatorController as a state machine on one object. setController turns the names in
 * the controller's transitions into indices once, so the per-frame checks in advance need no name
 * searches. State changes by play, by a transition or to the default state go through enter, which
 * undoes the old clip, calls the exit hooks, switches, starts the new animation and calls the
 * enter hooks. These hooks may themselves call play, so enter bumps generation_, and code that has
 * just called out compares it to see whether its state is out of date. stateTime_ counts seconds
 * at speed 1 and is not wrapped, so loops show up as normalized times above 1.
 */
#include "engine/animation/animator.hpp"

#include <cmath>

#include "engine/animation/alpha_writer.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { setController(std::move(controller)); }

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  // Must run before controller_ and current_ are replaced, because restoreRest looks up the state
  // being left through both.
  restoreRest();
  controller_ = std::move(controller);
  current_ = -1;
  conditions_.clear();
  transitions_.clear();
  links_.clear();
  values_.clear();
  defaultIndex_ = -1;
  if (!controller_) return;
  const AnimatorController& c = *controller_;
  for (const auto& p : c.parameters) values_.push_back(p.kind == AnimatorParameter::Kind::Bool && p.defaultValue);
  auto resolve = [&](const std::vector<AnimatorTransition>& list) {
    StateLinks links{transitions_.size(), 0};
    for (const auto& t : list) {
      Transition r;
      r.to = c.findState(t.to);
      // An explicit exit time wins. Without one, a transition with no conditions gets 1 and leaves
      // after one play through, while one with conditions gets -1, meaning it may leave at any
      // time.
      r.exitTime = t.exitTime ? *t.exitTime : (t.conditions.empty() ? 1.0f : -1.0f);
      r.conditionBegin = conditions_.size();
      for (const auto& cond : t.conditions) {
        const int p = c.findParameter(cond.parameter);
        // An undeclared parameter keeps index -1, which makes conditionsHold fail, so the
        // transition is never taken.
        const bool trigger = p >= 0 && c.parameters[size_t(p)].kind == AnimatorParameter::Kind::Trigger;
        conditions_.push_back({p, cond.value, trigger});
      }
      r.conditionEnd = conditions_.size();
      transitions_.push_back(r);
    }
    links.end = transitions_.size();
    return links;
  };
  for (const auto& s : c.states) links_.push_back(resolve(s.transitions));
  anyState_ = resolve(c.anyState);
  // An empty or unknown default name gives -1 from findState, which max raises to 0, the first
  // state.
  defaultIndex_ = c.states.empty() ? -1 : std::max(0, c.findState(c.defaultState));
  if (hasAwoken() && isActiveAndEnabled()) enterDefault();
}

void Animator::warnOnce(const std::string& text) const {
  // The list of texts is kept for the animator's whole life, even across setController, so a wrong
  // name used every frame logs one line. It is mutable so that the const getters can warn too.
  if (std::find(warned_.begin(), warned_.end(), text) != warned_.end()) return;
  warned_.push_back(text);
  log::warning("Animator on \"" + gameObject().name() + "\": " + text);
}

// Returns -1 for a name that is missing or of the other kind; the setters then do nothing and the
// getters answer false.
int Animator::parameterIndex(std::string_view name, AnimatorParameter::Kind kind) const {
  const int p = controller_ ? controller_->findParameter(name) : -1;
  if (p < 0) {
    warnOnce("no parameter \"" + std::string(name) + "\"");
    return -1;
  }
  if (controller_->parameters[size_t(p)].kind != kind) {
    warnOnce("parameter \"" + std::string(name) + "\" is not a " +
             (kind == AnimatorParameter::Kind::Bool ? "bool" : "trigger"));
    return -1;
  }
  return p;
}

void Animator::setTrigger(std::string_view name) {
  const int p = parameterIndex(name, AnimatorParameter::Kind::Trigger);
  if (p >= 0) values_[size_t(p)] = true;
}

void Animator::resetTrigger(std::string_view name) {
  const int p = parameterIndex(name, AnimatorParameter::Kind::Trigger);
  if (p >= 0) values_[size_t(p)] = false;
}

bool Animator::getTrigger(std::string_view name) const {
  const int p = parameterIndex(name, AnimatorParameter::Kind::Trigger);
  return p >= 0 && values_[size_t(p)];
}

void Animator::setBool(std::string_view name, bool value) {
  const int p = parameterIndex(name, AnimatorParameter::Kind::Bool);
  if (p >= 0) values_[size_t(p)] = value;
}

bool Animator::getBool(std::string_view name) const {
  const int p = parameterIndex(name, AnimatorParameter::Kind::Bool);
  return p >= 0 && values_[size_t(p)];
}

int Animator::stateIndex() const { return current_ >= 0 ? current_ : defaultIndex_; }

std::string_view Animator::currentState() const {
  const int s = stateIndex();
  return s >= 0 ? std::string_view(controller_->states[size_t(s)].name) : std::string_view();
}

// Length of one play through at speed 1. The first positive value wins: the state's own length,
// the skeleton animation's duration, the clip's duration, then 1 second. A valid index thus gives
// a length above zero, so dividing by it is possible.
float Animator::rawLength(int index) const {
  if (index < 0) return 0;
  const AnimatorState& s = controller_->states[size_t(index)];
  if (s.length > 0) return s.length;
  if (!s.skeleton.empty())
    if (auto* skel = gameObject().getComponent<SkeletonAnimation>()) {
      const float d = skel->animationDuration(s.skeleton);
      if (d > 0) return d;
    }
  if (s.clip && s.clip->duration > 0) return s.clip->duration;
  return 1.0f;
}

float Animator::currentStateLength() const {
  const int s = stateIndex();
  if (s < 0) return 0;
  const float raw = rawLength(s);
  // Uses the magnitude, as advance does: a 3 s state at speed 1 and state speed 1.5 lasts 2 s.
  const float rate = std::fabs(speed * controller_->states[size_t(s)].speed);
  return rate > 0 ? raw / rate : raw;
}

float Animator::normalizedTime() const {
  const int s = stateIndex();
  if (s < 0 || current_ < 0) return 0;
  const float raw = rawLength(s);
  return raw > 0 ? stateTime_ / raw : 0.0f;
}

bool Animator::play(std::string_view name, float normalizedTime) {
  const int s = controller_ ? controller_->findState(name) : -1;
  if (s < 0) {
    warnOnce(controller_ ? "no state \"" + std::string(name) + "\"" : std::string("no controller"));
    return false;
  }
  enter(s, normalizedTime);
  return true;
}

void Animator::enterDefault() {
  if (defaultIndex_ >= 0) enter(defaultIndex_, 0);
}

void Animator::enter(int index, float normalizedTime) {
  const AnimatorController& c = *controller_;
  const int gen = ++generation_;
  // The exit part runs while current_ still names the old state. The pose goes back to rest first,
  // so that the exit hooks and the next state don't start from a half-played clip, and so that a
  // property the next clip has no keys for is not left displaced.
  if (current_ >= 0) {
    const AnimatorState& old = c.states[size_t(current_)];
    if (old.clip) restoreRest();
    if (old.onExit) old.onExit(*this);
    if (onStateExit && gen == generation_) onStateExit(old.name);
    if (gen != generation_) return;  // an exit hook moved on elsewhere
  }
  current_ = index;
  // Makes the next advance treat time 0 as not yet passed, so events keyed at 0 can be raised.
  fresh_ = true;
  stateTime_ = 0;
  // Turns play throughs into seconds: 0.5 of a 2 s state starts at 1 s. Negative values start at
  // 0.
  stateTime_ = std::max(0.0f, normalizedTime) * rawLength(index);
  // Before the component has awoken the flag stays set, and awake or the first advance starts the
  // animation instead.
  effectsPending_ = true;
  if (hasAwoken()) applyEnterEffects();
  const AnimatorState& st = c.states[size_t(index)];
  if (st.onEnter) st.onEnter(*this);
  // If onEnter already moved to another state, that state has been reported by its own enter, so
  // this one is not reported late.
  if (onStateEnter && gen == generation_) onStateEnter(st.name);
}

void Animator::applyEnterEffects() {
  effectsPending_ = false;
  if (current_ < 0) return;
  const AnimatorState& st = controller_->states[size_t(current_)];
  if (!st.skeleton.empty()) {
    auto* skel = gameObject().getComponent<SkeletonAnimation>();
    if (!skel) {
      warnOnce("state \"" + st.name + "\" needs a SkeletonAnimation on the object");
    } else {
      skel->timeScale = speed * st.speed;
      skel->setAnimation(0, st.skeleton, st.loop);
      // stateTime_ is at speed 1, so it is divided by the rate just set: 1 s into the state at
      // rate 2 becomes advance(0.5). The floor of 1e-6 prevents a division by zero at speed 0.
      if (stateTime_ > 0) skel->advance(stateTime_ / std::max(1e-6f, skel->timeScale));
    }
  }
  if (st.clip) applyClip(st);
}

void Animator::applyClip(const AnimatorState& st) {
  Transform& t = transform();
  // The rest pose is taken once, when a clip is first applied, and never again. Later clips are
  // relative to that same pose, and restoreRest returns to it even if other code has moved the
  // object since.
  if (!restCaptured_) {
    rest_ = {t.localPosition(), t.localRotation(), t.localScale(), true, 1.0f};
    restCaptured_ = true;
  }
  const TransformClip& clip = *st.clip;
  const float d = clip.duration;
  // Wraps at the clip's own duration, not the state's length: 2.5 s into a looping 1 s clip
  // samples 0.5 s. Without loop the last key's pose is held once the duration is over.
  const float time = st.loop && d > 0 ? std::fmod(stateTime_, d) : std::min(stateTime_, d);
  const PoseTracks& p = clip.pose;
  // A property without keys is not written, so other code can drive it while the clip plays.
  if (!p.position.empty()) t.setLocalPosition(rest_.position + p.position.sample(time));
  if (!p.rotation.empty()) t.setLocalRotation(rest_.rotation + p.rotation.sample(time));
  if (!p.scale.empty()) {
    const Vec3 f = p.scale.sample(time);
    t.setLocalScale({rest_.scale.x * f.x, rest_.scale.y * f.y, rest_.scale.z * f.z});
  }
  if (!p.alpha.empty()) writeAlpha(gameObject(), p.alpha.sample(time));
}

// Acts only while the current state has a clip, so callers must call it before they change
// current_. Alpha returns to 1, not to a captured value.
void Animator::restoreRest() {
  if (!restCaptured_ || !controller_ || current_ < 0) return;
  const AnimatorState& st = controller_->states[size_t(current_)];
  if (!st.clip) return;
  Transform& t = transform();
  t.setLocalPosition(rest_.position);
  t.setLocalRotation(rest_.rotation);
  t.setLocalScale(rest_.scale);
  if (!st.clip->pose.alpha.empty()) writeAlpha(gameObject(), 1.0f);
}

// All conditions must hold, and an empty range does. For a trigger the wanted value is ignored and
// only being set counts; for a bool, "!win2" holds while win2 is false.
bool Animator::conditionsHold(const Transition& t) const {
  for (size_t i = t.conditionBegin; i < t.conditionEnd; ++i) {
    const Condition& c = conditions_[i];
    if (c.parameter < 0) return false;
    const bool v = values_[size_t(c.parameter)];
    if (c.trigger ? !v : v != c.value) return false;
  }
  return true;
}

bool Animator::canTake(const Transition& t, float normalized) const {
  // Normalized time keeps growing over loops, so an exit time of 1 stays satisfied: a condition
  // that comes true at 1.7 leaves at once and does not wait for 2.
  return t.to >= 0 && (t.exitTime < 0 || normalized >= t.exitTime) && conditionsHold(t);
}

void Animator::take(const Transition& t) {
  // Triggers are cleared before enter so that one set again by a hook of the new state survives.
  // Triggers the transition doesn't name stay set.
  for (size_t i = t.conditionBegin; i < t.conditionEnd; ++i)
    if (conditions_[i].trigger) values_[size_t(conditions_[i].parameter)] = false;
  enter(t.to, 0);
}

void Animator::advance(float seconds) {
  if (!controller_ || controller_->states.empty()) return;
  if (current_ < 0) enterDefault();
  if (effectsPending_) applyEnterEffects();
  // Read after the default state may have been entered, so that only changes made by the callbacks
  // below count.
  const int gen = generation_;
  const AnimatorState& st = controller_->states[size_t(current_)];
  // Just after an entry the range starts at -1, which puts an event at time 0 inside it.
  const float from = fresh_ ? -1.0f : stateTime_;
  fresh_ = false;
  stateTime_ += std::max(0.0f, seconds) * std::fabs(speed * st.speed);
  const float raw = rawLength(current_);
  // Written each frame because game code may change speed while the state plays.
  if (!st.skeleton.empty())
    if (auto* skel = gameObject().getComponent<SkeletonAnimation>()) skel->timeScale = speed * st.speed;
  if (st.clip) applyClip(st);
  if (onEvent)
    forEachEventPassed(st.events, from, stateTime_, raw, st.loop, [&](const AnimationEvent& e) {
      // Once a handler has moved to another state, the old state's remaining events in this step
      // are dropped.
      if (gen == generation_) onEvent(st.name, e.name);
    });
  if (gen != generation_) return;
  const float normalized = raw > 0 ? stateTime_ / raw : 0.0f;
  if (st.onUpdate) st.onUpdate(*this, normalized);
  if (gen != generation_) return;
  const StateLinks& own = links_[size_t(current_)];
  // The first match wins and ends the step. Time beyond the exit point is not carried over: the
  // next state starts at 0.
  for (size_t i = own.begin; i < own.end; ++i)
    if (canTake(transitions_[i], normalized)) return take(transitions_[i]);
  for (size_t i = anyState_.begin; i < anyState_.end; ++i)
    if (transitions_[i].to != current_ && canTake(transitions_[i], normalized)) return take(transitions_[i]);
}

void Animator::awake() {
  if (!controller_) return;
  if (current_ < 0) enterDefault();
  else if (effectsPending_)
    applyEnterEffects();
}

void Animator::onEnable() {
  // A state already chosen, for instance by another component's play(), is kept.
  if (controller_ && current_ < 0) enterDefault();
}

void Animator::update() { advance(world().clock().deltaTime); }

void Animator::onDisable() {
  if (!controller_) return;
  // Needs current_, so it comes before the reset. No exit hooks are called here. With current_ at
  // -1 the next onEnable enters the default state, and triggers left over from before are cleared.
  restoreRest();
  current_ = -1;
  for (size_t i = 0; i < values_.size(); ++i) {
    const auto& p = controller_->parameters[i];
    values_[i] = p.kind == AnimatorParameter::Kind::Bool && p.defaultValue;
  }
}

}  // namespace engine
