// A background picture that scrolls upwards for ever: every frame the sprite's texture offset
// is game time since start-up × Speed (in picture heights), wrapping around.
#pragma once

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class SpriteRenderer;
}

namespace game {

class ScrollingbackGround : public engine::Component {
 public:
  float Speed = 0.01f;  ///< picture heights per second

  void start() override;
  void update() override;

 private:
  engine::Ref<engine::SpriteRenderer> renderer_;
};

}  // namespace game
