// One thrown weapon of the villain: it harms the tower only through the physics of its first
// 2D contact, then vanishes. Objects with "Hummer" in their name (the hammer villain and its
// hammers) are passed without vanishing.
#pragma once

#include <string_view>

#include "engine/scene/component.hpp"

namespace game {

class EvilWeapon : public engine::Component {
 public:
  static constexpr std::string_view kPassedName = "Hummer";

  /// True when a contact with an object of this name ends the weapon.
  static bool EndsOn(std::string_view otherName) { return otherName.find(kPassedName) == std::string_view::npos; }

  void onCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
