// One lump of mud the baby throws. It touches the villain on the 3D physics: on an object with
// the tag `tag` it splashes (the lump hides, a splat grows for 0.2 s and fades, the lump goes
// after 1 s); on anything else it vanishes at once. A lump that has fallen below y -100 goes.
// A splashed lump stops touching anything, so each lump counts as one hit.
#pragma once

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class Mud : public engine::Component, public engine::Collision3DListener {
 public:
  static constexpr float kLowestY = -100;  ///< local world units
  static constexpr float kGrowSeconds = 0.2f;
  static constexpr float kFadeDelay = 0.1f;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr double kSplashSeconds = 1;
  static constexpr float kSplashScaleMin = 1, kSplashScaleMax = 2.5f;

  std::string tag;                       ///< what it splashes on (the villain's tag)
  engine::Ref<engine::Renderer> mud;     ///< the lump's own picture
  engine::Ref<engine::Renderer> splash;  ///< the splat, a child
  engine::Ref<engine::AudioSource> audioSource;

  bool splashed() const { return splashed_; }

  void awake() override;
  void update() override;
  void onCollisionEnter3D(const engine::Collision3D& collision) override;

 private:
  void Splash();
  engine::Routine DestroyLater();
  bool splashed_ = false;
};

}  // namespace game
