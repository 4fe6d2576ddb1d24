// The start menu's own scene "04_StartMenu" (the back key's way home) swaps itself for
// "05_Game", whose start menu is the one the player knows.
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class ShowGameStartMenu : public engine::Component {
 public:
  void start() override;
};

}  // namespace game
