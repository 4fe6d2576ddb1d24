/*
 * Runs the life of a single tween: builder calls configure it, advance moves it along, and finish
 * ends it exactly once. The engine calls advance with a time step and, when that returns true,
 * finish(true), which applies the end value and runs the callback. A kill takes the same route
 * through finish, which then tells the engine that a dead tween can be removed.
 */
#include "engine/tween/tween.hpp"

#include <cassert>
#include <cmath>

#include "engine/tween/tween_engine.hpp"

namespace engine {

Tween::Tween(TweenEngine& engine, const Object& target, std::unique_ptr<detail::TweenTrack> track, float duration,
             Ease ease, int64_t createdFrame)
    : engine_(engine),
      target_(target),
      track_(std::move(track)),
      duration_(std::max(0.0f, duration)),
      ease_(ease),
      createdFrame_(createdFrame) {
  assert(track_ && "a tween needs a track");
}

Tween& Tween::setEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::setDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::setId(std::string id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::setId(int id) {
  intId_ = id;
  return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::from() {
  // Only before it has moved: later the "value it had" is no longer known.
  assert(!started_ && "from() belongs to the building of a tween");
  if (!fromApplied_ && !started_ && !dead_ && target_) {
    fromApplied_ = true;
    track_->makeFrom();
  }
  return *this;
}

// Where asserts are compiled out, a count of 0 plays once.
Tween& Tween::setLoops(int count, LoopType type) {
  assert((count == -1 || count >= 1) && "loops: a count of plays, or -1 for forever");
  loops_ = count == 0 ? 1 : count;
  loopType_ = type;
  return *this;
}

Tween& Tween::setIgnoreTimeScale(bool ignore) {
  realTime_ = ignore;
  return *this;
}

void Tween::kill(bool complete) { finish(complete); }

// With duration 2, delay 1 and 4.5 seconds elapsed, cycles is 1.75: the second play at progress
// 0.75, which ping-pong turns into 0.25. When the last play is over nothing is applied here;
// applyFinal sets the exact end value.
bool Tween::advance(float dt) {
  elapsed_ += dt;
  if (elapsed_ < delay_) return false;
  if (!started_) {
    started_ = true;
    track_->begin();
  }
  if (duration_ <= 0) return true;
  const float cycles = (elapsed_ - delay_) / duration_;
  if (loops_ > 0 && cycles >= float(loops_)) return true;
  float cycle = std::floor(cycles);
  const float progress = cycles - cycle;
  if (loops_ < 0 && cycle >= 2) {
    // Endless loops drop whole pairs of cycles so the clock keeps its precision.
    const float pairs = std::floor(cycle / 2);
    // Dropping pairs keeps the parity that decides the ping-pong direction: cycle 5 becomes 1.
    elapsed_ -= pairs * 2 * duration_;
    cycle -= pairs * 2;
  }
  const bool backwards = loopType_ == LoopType::PingPong && std::fmod(cycle, 2.0f) >= 1;
  track_->apply(evaluateEase(ease_, backwards ? 1 - progress : progress));
  return false;
}

void Tween::applyFinal() {
  if (!started_) {
    started_ = true;
    track_->begin();
  }
  // An even number of ping-pong plays ends where it began.
  const bool atStart = loopType_ == LoopType::PingPong && loops_ > 0 && loops_ % 2 == 0;
  track_->apply(evaluateEase(ease_, atStart ? 0.0f : 1.0f));
}

void Tween::finish(bool complete) {
  if (dead_) return;
  const std::shared_ptr<Tween> keep = shared_from_this();  // the engine may drop it meanwhile
  // Set before the setter and callback run, so a kill of this tween from inside them returns at
  // once.
  dead_ = true;
  if (complete && target_) {
    applyFinal();
    if (auto callback = std::move(onComplete_)) callback();
  }
  onComplete_ = nullptr;
  engine_.onKilled();
}

TweenHandle::TweenHandle(Tween& tween) : tween_(tween.weak_from_this()) {}

bool TweenHandle::active() const { return get() != nullptr; }

Tween* TweenHandle::get() const {
  Tween* t = tween_.lock().get();  // the engine keeps it alive; the lock only checks
  return t && t->active() && t->target() ? t : nullptr;
}

void TweenHandle::kill(bool complete) const {
  if (auto t = tween_.lock()) t->kill(complete);
}

}  // namespace engine
