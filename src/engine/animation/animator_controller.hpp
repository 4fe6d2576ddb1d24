// Animation state machine data: parameters (booleans and triggers), states that play a
// skeleton animation, a transform clip or nothing but callbacks, and transitions between them.
// Shared, read-only, by every Animator that runs it.
//
// JSON format (seconds, degrees, local units):
//   {
//     "parameters": { "win1": false, "win2": true, "Attack": "trigger" },   // bool default or "trigger"
//     "default": "Idle",                                                    // first state when absent
//     "states": [
//       { "name": "Idle", "skeleton": "default", "loop": true,
//         "transitions": [ { "to": "Throw", "when": ["Attack"] },
//                          { "to": "Cheer", "when": ["win1", "!win2"], "exitTime": 1.0 } ] },
//       { "name": "Throw", "skeleton": "throw", "loop": false, "speed": 1.5,
//         "events": [ { "t": 0.4, "name": "release" } ],
//         "transitions": [ { "to": "Idle", "exitTime": 1.0 } ] },
//       { "name": "Pop", "loop": false,
//         "clip": { "duration": 0.4,
//                   "scale": [ { "t": 0, "v": 0, "curve": "easeOut" }, { "t": 0.3, "v": 1.15 }, { "t": 0.4, "v": 1 } ] } },
//       { "name": "Wait", "length": 2.0 }                                   // a state with no animation
//     ],
//     "anyState": [ { "to": "Angry", "when": ["Hit"] } ]
//   }
// "skeleton" names an animation of the SkeletonAnimation on the animator's object; "clip"
// keys the animator's own object relative to the pose it had when the animator started
// (position adds, rotation adds, scale multiplies; same key format as skeleton data).
// A condition is a parameter name: a trigger that is set, a bool that is true, or with "!" a
// bool that is false. "exitTime" is in normalized state time (1 = one play through). A
// transition with neither conditions nor exit time leaves at exit time 1. Transitions are
// instant (no cross-fade); at most one is taken per frame, the state's own first, in order, then
// "anyState" ones (which never lead back to the state already playing). Taking a transition
// consumes the triggers of its conditions.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/keyframes.hpp"

namespace engine {

class Animator;
class Resources;

/// Keyed motion of the animator's own object (UI pops, bounces).
struct TransformClip {
  float duration = 0;  ///< seconds; 0: the last key's time
  PoseTracks pose;
};

struct AnimatorCondition {
  std::string parameter;
  bool value = true;  ///< for bools: the value wanted; triggers need only be set
};

struct AnimatorTransition {
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;  ///< normalized time from which it may be taken
};

struct AnimatorState {
  std::string name;
  std::string skeleton;               ///< skeleton animation to play; empty for none
  std::optional<TransformClip> clip;  ///< or a clip on the object itself
  float length = 0;                   ///< seconds; 0: the animation's; 1 when there is none
  bool loop = true;
  float speed = 1;
  std::vector<AnimationEvent> events;  ///< in state seconds at speed 1, raised through Animator::onEvent
  std::vector<AnimatorTransition> transitions;
  /// Code hooks (not in JSON): on entering, every frame while in it, on leaving.
  std::function<void(Animator&)> onEnter;
  std::function<void(Animator&, float normalizedTime)> onUpdate;
  std::function<void(Animator&)> onExit;
};

struct AnimatorParameter {
  enum class Kind : uint8_t { Bool, Trigger };
  std::string name;
  Kind kind = Kind::Bool;
  bool defaultValue = false;
};

struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyState;
  std::string defaultState;  ///< empty: the first state

  AnimatorController& addBool(std::string name, bool defaultValue = false);
  AnimatorController& addTrigger(std::string name);
  AnimatorState& addState(std::string name);
  int findState(std::string_view name) const;      ///< -1 when absent
  int findParameter(std::string_view name) const;  ///< -1 when absent
  /// Fills in clip durations and sorts events; call after building in code.
  void finish();

  static std::optional<AnimatorController> fromJson(const nlohmann::json& j, const std::string& where = "animator");
  static std::optional<AnimatorController> fromJsonText(std::string_view text, const std::string& where = "animator");
};

/// Loads "<path>.json" from the resource folder; null (and a warning) when missing or broken.
std::shared_ptr<const AnimatorController> loadAnimatorController(const Resources& resources, const std::string& path);

}  // namespace engine
