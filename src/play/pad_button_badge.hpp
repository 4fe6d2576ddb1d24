// A small round badge on a control that a game controller's button presses (the hero button's
// X), shown only while a controller is plugged in: a child holding a pad sees which button calls
// the baby, and a child without one sees nothing new.
#pragma once

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class PadButtonBadge : public engine::Component {
 public:
  engine::Ref<engine::GameObject> badge;  ///< hidden while no controller is plugged in

  void update() override;
};

}  // namespace game
