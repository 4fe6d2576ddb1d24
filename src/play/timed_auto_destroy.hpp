// Destroys its object a whole number of seconds (game time) after its first frame; with no
// positive time set, at its first physics step.
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class TimedAutoDestroy : public engine::Component {
 public:
  int secondsUntilRemove = -1;  ///< seconds of game time; 0 or less: at once
  double _killTimeStamp = -1;   ///< game time after which the object goes

  void start() override;
  void fixedUpdate() override;
};

}  // namespace game
