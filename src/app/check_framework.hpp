// Placed in scenes other than "01_Init": when such a scene is opened on its own (during
// development), it brings up "01_Init" in place of everything, so the game starts normally.
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class CheckFramework : public engine::Component {
 public:
  void awake() override;
};

}  // namespace game
