// A turn about the vertical axis, as the orthographic play camera sees a flat character turned
// in depth: its x scale becomes its unturned x scale times cos(angle). 180° mirrors it, 145°
// shows it mirrored and a little narrower, 0° is its unturned look. The unturned scale is the
// one the object has when the turn is first used.
#pragma once

#include <optional>

#include "engine/scene/component.hpp"

namespace game {

class VerticalTurn : public engine::Component {
 public:
  /// Degrees about the vertical axis; 0 is unturned.
  float angle() const { return angle_; }
  void setAngle(float degrees);

  /// The same as component or, when the object has none yet, added to it.
  static VerticalTurn& Of(engine::GameObject& object);

 private:
  float angle_ = 0;
  std::optional<float> unturnedScaleX_;
};

}  // namespace game
