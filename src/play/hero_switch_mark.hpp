// The single switch's mark on the hero button: shown, gently pulsing, while the switch's turn
// is on calling the baby, so a child playing with one switch sees what the next press does.
#pragma once

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class HeroSwitchMark : public engine::Component {
 public:
  engine::Ref<engine::GameObject> mark;  ///< hidden until the turn comes to the button

  void update() override;
  void onDisable() override;

 private:
  double shownFor_ = 0;  // game seconds the mark has shown, for its pulse
};

}  // namespace game
