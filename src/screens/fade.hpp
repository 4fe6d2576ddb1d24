// Screen elements that fade in when shown and out when hidden:
//   Fade      the element and everything under it (its canvas group), on tween engine A, so the
//             global stop of engine B leaves it running
//   FadeText  one label's colour alpha, on tween engine B
#pragma once

#include "app/ui_animation.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace game {

class Fade : public engine::Component, public IUIAnimation {
 public:
  float time = 1;  ///< seconds
  engine::TweenHandle animationIDShow;
  engine::TweenHandle animationIDHide;

  /// Takes the canvas group on its object, or adds one (never later: components are not added
  /// while an object is being switched off or destroyed).
  void awake() override;
  void OnShowAnimation() override;
  void OnHideAnimation() override;
  void onEnable() override { OnShowAnimation(); }
  void onDisable() override { OnHideAnimation(); }
  /// The element's alpha now, 0..1.
  float alpha() const;

 private:
  engine::TweenHandle fadeTo(float alpha);
  engine::Ref<engine::CanvasGroup> group_;
};

class FadeText : public engine::Component, public IUIAnimation {
 public:
  float time = 1;  ///< seconds
  engine::Ref<engine::Label> text;

  void OnShowAnimation() override { fadeTo(1); }
  void OnHideAnimation() override { fadeTo(0); }
  void onEnable() override { OnShowAnimation(); }
  void onDisable() override { OnHideAnimation(); }

 private:
  void fadeTo(float alpha);
};

}  // namespace game
