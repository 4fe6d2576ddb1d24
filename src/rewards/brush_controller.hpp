// The finger on the scratch card: while active, the brush (a 2D collider tagged "Brush" with
// the eraser the mask camera sees) follows the finger, 50 world units in front of `cam`, and the
// scratch sound plays while the finger drags.
#pragma once

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/input/signal.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
struct Finger;
}  // namespace engine

namespace game {

class BrushController : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::GameObject> brush;
  engine::Ref<engine::GameObject> brushSprite;
  engine::Ref<engine::AudioSource> scratchSound;
  static constexpr float kDepth = 50;          ///< world units in front of `cam`
  static constexpr float kMoveSeconds = 0.01f;

  void onEnable() override;
  void onDisable() override;

 private:
  engine::Vec3 WorldPoint(const engine::Finger& finger) const;
  void OnFingerDown(const engine::Finger& finger);
  void OnFingerDrag(const engine::Finger& finger);
  void OnFingerUp();
  engine::Connection down_, drag_, up_;
};

}  // namespace game
