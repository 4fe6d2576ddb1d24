// The way back from the more-apps and friends pages: after the pages' hide animations, the
// camera rig travels back to the home station; then the menu's input blocker goes and the view
// tells its mediator it has arrived.
#pragma once

#include "engine/core/object.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/routine.hpp"
#include "framework/view.hpp"

namespace game {

struct CameraTripHome {
  static constexpr const char* ARRAIVED_HOME = "ArraivedHome";  ///< the view's notification
  static constexpr float kCloseDelay = 0.8f;                    ///< seconds for the hide animations
  static constexpr float kTravelSeconds = 1.3f;                 ///< camera move back home

  engine::Ref<engine::GameObject> uIBlocker;     ///< the menu's input blocker; off once home
  engine::Ref<engine::GameObject> cameraMotion;  ///< the camera rig
  engine::Ref<engine::GameObject> targetPos;     ///< the home station

  /// Started by `view`, so it ends with it.
  engine::Routine Run(fw::View& view) const;
};

}  // namespace game
