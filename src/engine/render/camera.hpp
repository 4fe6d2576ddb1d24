// The orthographic camera. It looks along +z; its object's x, y are the centre of the view and
// `orthographicSize` is half the view's height in world units (the play camera rests at 13).
//
// Coordinate spaces:
//   world     world units, y up
//   screen    pixels of the camera's target (the 720 × 1280 canvas, or its render texture),
//             origin top-left, y down; z is the distance in front of the camera (world units)
//   viewport  0..1 across the view, (0, 0) lower-left, (1, 1) upper-right; z as for screen
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"

namespace engine {

enum class CameraClear {
  SolidColor,  ///< fill with backgroundColor before drawing
  Nothing,     ///< keep what the target holds (strokes accumulate in a mask texture)
};

class Camera : public Component {
 public:
  float orthographicSize = 5;  ///< half the view height, world units
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  CameraClear clearFlags = CameraClear::SolidColor;
  float depth = 0;                     ///< lower depths draw first
  uint32_t cullingMask = 0xffffffffu;  ///< bit n: draws objects on layer n
  /// Draws into this texture instead of the screen (drawn before the screen cameras).
  std::shared_ptr<RenderTexture> targetTexture;

  /// Width ÷ height of the view: the target's shape unless set.
  float aspect() const;
  void setAspect(float aspect) { aspect_ = aspect; }
  void resetAspect() { aspect_ = 0; }
  int pixelWidth() const;   ///< the target's width, pixels
  int pixelHeight() const;  ///< the target's height, pixels
  /// The world rectangle the camera sees.
  Rect worldView() const;

  Vec3 worldToScreenPoint(Vec3 world) const;
  Vec3 screenToWorldPoint(Vec3 screen) const;
  Vec3 worldToViewportPoint(Vec3 world) const;
  Vec3 viewportToWorldPoint(Vec3 viewport) const;
  Vec3 screenToViewportPoint(Vec3 screen) const;
  Vec3 viewportToScreenPoint(Vec3 viewport) const;

  /// Renders this camera now, even while it is switched off (wiping a mask once).
  void render();

  /// The tag that makes a camera the main one.
  static constexpr const char* kMainTag = "MainCamera";
  /// The enabled camera tagged kMainTag, else the first enabled camera; null if none.
  static Camera* main(const World& world);

  void onEnable() override;
  void onDisable() override;

 private:
  friend class RenderService;
  float aspect_ = 0;
  size_t slot_ = size_t(-1);
  uint32_t seq_ = 0;
};

}  // namespace engine
