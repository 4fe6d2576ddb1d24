// Runs an AnimatorController on its object: one current state, parameters set by game code,
// transitions checked every frame after the state's time has advanced by game time.
//
// A state with "skeleton" plays that animation on track 0 of the SkeletonAnimation on the same
// object (the animator then owns that skeleton's rate: speed × state speed); a state with a clip
// poses the object itself. The animator enters its default state when it first wakes, and goes
// back to it, with parameters at their defaults, whenever it is disabled, so an object shown
// again starts afresh; a play() from another component's onEnable still wins.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.hpp"
#include "engine/animation/skeleton_data.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Animator : public Component {
 public:
  using StateFn = std::function<void(std::string_view state)>;
  using EventFn = std::function<void(std::string_view state, std::string_view event)>;

  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  void setController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  /// Enters the state from `normalizedTime` (0: its start), even if it is the current one.
  /// False (a warning, once per name) for an unknown state; the current one keeps playing.
  bool play(std::string_view state, float normalizedTime = 0);
  /// Stays set until a transition consumes it or resetTrigger clears it.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool getTrigger(std::string_view name) const;
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;

  /// "" before a controller is set.
  std::string_view currentState() const;
  bool isInState(std::string_view name) const { return currentState() == name; }
  /// Seconds of game time one play through the current state takes at the current speeds
  /// (its length at speed 1 when the speed is 0).
  float currentStateLength() const;
  /// Play throughs of the current state so far: 0 at its start, 1 at its end, 2.5 halfway
  /// through the third loop. Not wrapped.
  float normalizedTime() const;

  float speed = 1;
  StateFn onStateEnter;
  StateFn onStateExit;
  EventFn onEvent;

  /// Advances by `seconds` of game time, then takes at most one transition.
  void advance(float seconds);

  void awake() override;
  void onEnable() override;
  void update() override;
  void onDisable() override;

 private:
  struct Condition {
    int parameter = -1;
    bool value = true;
    bool trigger = false;
  };
  struct Transition {
    int to = -1;
    float exitTime = -1;  // < 0: none
    size_t conditionBegin = 0, conditionEnd = 0;
  };
  struct StateLinks {
    size_t begin = 0, end = 0;  // into transitions_
  };

  int stateIndex() const;  // current, or the default before the first enter
  float rawLength(int state) const;
  bool conditionsHold(const Transition& t) const;
  bool canTake(const Transition& t, float normalized) const;
  void take(const Transition& t);
  void enter(int state, float normalizedTime);
  void enterDefault();
  void applyEnterEffects();
  void applyClip(const AnimatorState& state);
  void restoreRest();
  int parameterIndex(std::string_view name, AnimatorParameter::Kind kind) const;
  void warnOnce(const std::string& text) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<bool> values_;
  std::vector<Condition> conditions_;
  std::vector<Transition> transitions_;
  std::vector<StateLinks> links_;
  StateLinks anyState_;
  int defaultIndex_ = -1;
  int current_ = -1;
  float stateTime_ = 0;  // seconds at speed 1 into the state
  bool fresh_ = true;
  bool effectsPending_ = false;
  int generation_ = 0;  // bumped by every enter, so hooks that play() are noticed
  bool restCaptured_ = false;
  PartPose rest_;
  mutable std::vector<std::string> warned_;
};

}  // namespace engine
