// The decoration that crosses the sky during a run: after a wait, either the straight-line
// flyer (three starts in ten) or the path flyer (the rest) is switched on. Both are children of
// this view; their own components fly them and switch them off again.
#pragma once

#include "engine/core/object.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/view.hpp"

namespace game {

class DecorationView : public fw::View {
 public:
  /// Chance, 0..1, that a start shows the straight-line flyer instead of the path flyer.
  static constexpr float kLinerShare = 0.3f;

  float WaitingTime = 5;                           ///< seconds of game time from a start to the flyer appearing
  engine::Ref<engine::GameObject> LinerAnimation;  ///< flies on a straight line
  engine::Ref<engine::GameObject> PathAnimation;   ///< flies along a path

  /// Schedules one flyer. Starts do not cancel each other: two starts in one waiting time
  /// both end with an activation.
  void StartDecoration();
  /// Deactivates every child of the view (a pending start still ends with an activation).
  void HideDecoration();

 private:
  engine::Routine startAfterWait();
};

}  // namespace game
