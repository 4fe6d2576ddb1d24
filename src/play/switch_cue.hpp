// Beside the hanging brick, what a press of the single switch would do now: an arrow to its
// left, an arrow to its right or a drop arrow under it, gently pulsing. Shown only while the
// switch steers (BrickActions::form); it also moves the switch's turn on with the game's time.
#pragma once

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class SwitchCue : public engine::Component {
 public:
  engine::Ref<engine::GameObject> left, right, drop;  ///< the three marks, hidden until shown
  float gap = 0.1f;                                   ///< world units between the brick's edge and its mark
  float markHalfLength = 1.5f;                        ///< world units: half the length of a mark along its arrow

  void update() override;

 private:
  double shownFor_ = 0;  // game seconds the current mark has shown, for its pulse
  const engine::GameObject* shown_ = nullptr;
};

}  // namespace game
