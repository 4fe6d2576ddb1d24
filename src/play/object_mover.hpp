// Moves its object to a point at a steady speed (in-out-quad eased), on tween engine B.
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class ObjectMover : public engine::Component {
 public:
  float speed = 5;  ///< world units per second

  /// Cancels any move and puts the object at (x, y, its own z), world units.
  void SetPosition(float x, float y);
  /// Stops the tweens running on the object's transform where they are.
  void CancelMove();
  /// Starts a move to (x, y, own z) after `delay` seconds and returns its duration in seconds.
  /// A speed of 0 or less cannot move: the object is put there at once and 0 is returned.
  float MoveTo(float x, float y, float delay);
};

}  // namespace game
