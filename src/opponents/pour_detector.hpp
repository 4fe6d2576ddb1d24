// Starts the mud particles when the bucket is tipped far enough. The measure is the height of
// the bucket's up direction in degrees-like units (57.29578 × its y): upright reads 57.3, and
// below the threshold (45 by default, a tilt of about 38°) the bucket pours. Coming back
// upright does not stop particles already on their way.
#pragma once

#include "engine/animation/particle_system.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class PourDetector : public engine::Component {
 public:
  static constexpr float kRadToDeg = 57.29578f;

  int pourThreshold = 45;
  engine::Ref<engine::GameObject> bucket;  ///< the object that tips
  engine::Ref<engine::GameObject> origin;  ///< where the mud leaves the bucket
  engine::Ref<engine::ParticleSystem> mudParticles;
  engine::Ref<engine::GameObject> mudParticlesContainer;  ///< moved to `origin` as pouring starts
  bool insPouring = false;

  /// The bucket's tilt measure now (see above); 57.3 when there is no bucket.
  float pourValue() const;

  void update() override;
  void onDisable() override;
};

}  // namespace game
