// Throws a mud ball at `Target` on a one-second ballistic arc whenever a press of the primary
// pointer hits something on `layer` (a 3D ray from `cam` through the pointer). The hit only
// gates the throw; the aim is always the target.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class ThrowSimulation : public engine::Component {
 public:
  static constexpr float kFlightTime = 1;     ///< seconds from launch to the target
  static constexpr float kRayLength = 1000;   ///< world units
  static constexpr float kLiftFactor = 1.2f;  ///< extra upward speed given to the ball

  engine::Ref<engine::GameObject> Target;
  engine::Ref<engine::Camera> cam;
  std::string ballTemplate = "effects/MudBall";  ///< a template with a Rigidbody3D
  uint32_t layer = 0xFFFFFFFFu;                  ///< 3D layer mask the pointer ray tests

  /// Launch velocity (world units per second) that reaches `to` from `from` in `seconds`
  /// under `gravityY` (negative: downwards).
  static engine::Vec3 LaunchVelocity(engine::Vec3 from, engine::Vec3 to, float gravityY, float seconds = kFlightTime);
  /// Throws one ball now (what a hitting press does); null when nothing could be thrown.
  engine::GameObject* Throw();

  void update() override;
};

}  // namespace game
