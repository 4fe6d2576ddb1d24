// The start menu's title: it pops in from nothing (0.3 s, out-quad, after 0.1 s) at the place
// it was built at, and flies up off the top of the screen when hidden (0.5 s, out-quad).
// Shown again during that flight, it stops the flight and pops in at its place. Engine B.
#pragma once

#include "app/ui_animation.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace game {

class TitleAnimation : public engine::Component, public IUIAnimation {
 public:
  static constexpr float kEnterDelay = 0.1f;  ///< seconds
  static constexpr float kEnterSeconds = 0.3f;
  static constexpr float kExitSeconds = 0.5f;
  static constexpr float kExitMargin = 300;  ///< pixels beyond the screen height

  engine::Vec3 _initialPos{};
  engine::TweenHandle animationIDEnter;
  engine::TweenHandle animationIDExit;

  void awake() override;
  void OnShowAnimation() override;
  void OnHideAnimation() override;
  void onEnable() override { OnShowAnimation(); }
  void onDisable() override { OnHideAnimation(); }
};

}  // namespace game
