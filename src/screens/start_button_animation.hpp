// A menu element that pops in: it grows from nothing with a little overshoot when shown and
// shrinks away quickly when hidden (tween engine B).
#pragma once

#include "engine/scene/component.hpp"
#include "app/ui_animation.hpp"

namespace game {

class StartButtonAnimation : public engine::Component, public IUIAnimation {
 public:
  float showDelay = 0.3f;     ///< seconds before growing
  float showDuration = 0.5f;  ///< seconds
  float hideDuration = 0.1f;  ///< seconds

  void OnShowAnimation() override;
  void OnHideAnimation() override;

  void onEnable() override { OnShowAnimation(); }
  void onDisable() override { OnHideAnimation(); }
};

}  // namespace game
