// Sticky bricks glue themselves to whatever they touch with a weld joint.
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class StickyObject : public engine::Component {
 public:
  void onCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
