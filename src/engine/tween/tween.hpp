// One running tween and the handle that outlives it. A tween animates a value of its target
// (an Object, held weakly) through a track from a start to an end over a duration in seconds,
// after a delay, shaped by an easing curve. It is owned by its TweenEngine; the `Tween&` the
// engine returns is a builder to configure it at once, a TweenHandle is what to keep.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

class TweenEngine;

enum class LoopType {
  Restart,   ///< every cycle runs from start to end
  PingPong,  ///< cycles alternate start → end, end → start
};

namespace detail {

/// What a tween moves. Progress arrives eased: 0 is the start, 1 the end (may overshoot).
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  /// The delay is over: tracks that start from the current value read it now.
  virtual void begin() {}
  /// "from" mode: the given value becomes the start and is applied at once; the end becomes
  /// the value the target has now (tracks with a fixed start only apply it).
  virtual void makeFrom() {}
  virtual void apply(float k) = 0;
};

/// Start and end of a plain value, read and written through callbacks. Without a getter the
/// start is fixed at creation.
template <class T>
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(std::function<T()> get, std::function<void(T)> set, T start, T end)
      : get_(std::move(get)), set_(std::move(set)), start_(start), end_(end), startKnown_(!get_) {}
  void begin() override {
    if (!startKnown_) start_ = get_();
    startKnown_ = true;
  }
  void makeFrom() override {
    if (get_) {
      start_ = std::exchange(end_, get_());
    }
    startKnown_ = true;
    set_(start_);
  }
  void apply(float k) override { set_(lerp(start_, end_, k)); }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_, end_;
  bool startKnown_;
};

}  // namespace detail

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  Tween(TweenEngine& engine, const Object& target, std::unique_ptr<detail::TweenTrack> track, float duration, Ease ease,
        int64_t createdFrame);
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // --- builder -------------------------------------------------------------------------------
  Tween& setEase(Ease ease);
  /// Seconds (of the tween's time) from creation before it starts moving.
  Tween& setDelay(float seconds);
  Tween& setId(std::string id);
  Tween& setId(int id);
  /// Runs once on the main thread when the tween reaches its end or is killed with complete;
  /// never when it is killed without completing or its target is destroyed. It may start and
  /// kill tweens.
  Tween& onComplete(std::function<void()> callback);
  /// Turns the tween round: the value jumps at once to the given value and animates back to
  /// the value it had. Tweens with a fixed start (value, colour) just apply their start at once.
  Tween& from();
  /// `count` plays in all (1: once, -1: forever); a ping-pong play is one direction.
  Tween& setLoops(int count, LoopType type = LoopType::Restart);
  /// Runs on real time: goes on while the time scale is 0.
  Tween& setIgnoreTimeScale(bool ignore = true);

  // --- state ---------------------------------------------------------------------------------
  bool active() const { return !dead_; }
  const Object* target() const { return target_.get(); }
  const std::string& id() const { return id_; }
  std::optional<int> intId() const { return intId_; }
  float duration() const { return duration_; }
  float delay() const { return delay_; }
  Ease ease() const { return ease_; }
  int loops() const { return loops_; }
  bool ignoresTimeScale() const { return realTime_; }
  /// Seconds since creation that the tween has run (its delay included).
  float elapsed() const { return elapsed_; }

  /// Ends it now; with `complete` it jumps to its end value and runs its completion callback.
  void kill(bool complete = false);

 private:
  friend class TweenEngine;
  /// Advances by `dt` seconds; true when this call finished it.
  bool advance(float dt);
  void applyFinal();
  void finish(bool complete);

  TweenEngine& engine_;
  Ref<const Object> target_;
  std::unique_ptr<detail::TweenTrack> track_;
  std::function<void()> onComplete_;
  std::string id_;
  std::optional<int> intId_;
  float duration_;
  float delay_ = 0;
  float elapsed_ = 0;
  Ease ease_;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  int64_t createdFrame_;
  bool realTime_ = false;
  bool started_ = false;
  bool fromApplied_ = false;
  bool dead_ = false;
};

/// A weak reference to a tween: reads as gone once it finished or was killed.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(const std::shared_ptr<Tween>& tween) : tween_(tween) {}  // NOLINT: implicit by design
  TweenHandle(Tween& tween);                                           // NOLINT

  bool active() const;
  explicit operator bool() const { return active(); }
  /// The tween while it runs, else null.
  Tween* get() const;
  /// Kills it if it still runs (see Tween::kill); nothing otherwise.
  void kill(bool complete = false) const;
  void reset() { tween_.reset(); }

 private:
  std::weak_ptr<Tween> tween_;
};

}  // namespace engine
