// A sticky projectile: it sticks to what it hits (trail gone, splash sound on the first hit),
// turns into a still decoration once far below the view, and goes when it is lost.
#pragma once

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine

namespace game {

class StickyBall : public engine::Component {
 public:
  engine::Ref<engine::GameObject> trail;
  engine::Ref<engine::AudioSource> splashSound;
  engine::Ref<engine::Camera> cam;

  void start() override;
  void update() override;
  void onCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
