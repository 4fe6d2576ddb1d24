// Things drawn on a canvas. UiGraphic is the base (colour, whether the pointer can hit it);
// UiImage shows a sprite (or a plain colour) with an optional fill: horizontal, vertical or
// radial 360°, `fillAmount` 0..1 (the hero meter gauge).
#pragma once

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class UiDrawContext;

class UiGraphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;  ///< the pointer can hit this element

  /// Draws into the element's rectangle (called by the render service in canvas order).
  virtual void drawUi(UiDrawContext& context) = 0;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
/// Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left (where
/// the sweep starts).
enum class FillOrigin { Left, Right, Bottom, Top };

class UiImage : public UiGraphic {
 public:
  Sprite sprite;  ///< empty: a plain rectangle of `color`
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1;   ///< 0..1
  bool clockwise = true;  ///< Radial360
  bool preserveAspect = false;

  /// Loads the sprite through the world's render service.
  void setSprite(const std::string& path, const SpriteDef& def = {});
  void drawUi(UiDrawContext& context) override;
};

}  // namespace engine
