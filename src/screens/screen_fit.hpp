// Helpers that fit objects to the screen:
//   FixedScreenPosition  a world point at a share of the screen from one corner (namespace
//                        Marrowby::Quell); it moves nothing itself
//   ScalebasedonPhone    stretches an object's height on phones whose safe area is shorter
//                        than the screen
//   ResizeManager        scales an object with the main camera's zoom, every frame
//   UpdatePosition       puts an object beside another one before its first frame
#pragma once

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Marrowby::Quell {

class FixedScreenPosition : public engine::Component {
 public:
  enum class Anchor { TopLeft = 0, TopRight = 1, BottomRight = 2, BottomLeft = 3 };

  float percentageScreenHeight = 0.1f;
  float percentageScreenWidth = 0.1f;
  Anchor anchor = Anchor::TopLeft;
  engine::Ref<engine::Camera> targetCamera;  ///< none: the main camera

  /// The screen point for the anchor (pixels, y up from the bottom, z 0).
  engine::Vec3 ScreenPoint() const;
  /// The anchor's world point, with this object's own z.
  engine::Vec3 UpdatePosition();
  void awake() override { screenPoint_ = ScreenPoint(); }

 private:
  engine::Vec3 screenPoint_{};
};

}  // namespace Marrowby::Quell

namespace game {

using Marrowby::Quell::FixedScreenPosition;

class ScalebasedonPhone : public engine::Component {
 public:
  float yModefier = 1;
  float screanHight = 0;
  void start() override;
};

class ResizeManager : public engine::Component {
 public:
  float InitialScale = 1;
  void update() override;
};

class UpdatePosition : public engine::Component {
 public:
  engine::Ref<engine::GameObject> position;
  float XDistance = 0;  ///< world units
  float yDistance = 0;
  void start() override;
};

}  // namespace game
