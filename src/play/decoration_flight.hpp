// Stand-in flight for the sky decoration flyers: each activation shows one of its pictures,
// flies it across the camera's view (straight from right to left, or on a wavy path from left
// to right) and switches the flyer off at the end.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace game {

class DecorationFlight : public engine::Component {
 public:
  std::vector<std::string> pictures;
  bool wavy = false;
  float seconds = 10;  ///< flight time

  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
