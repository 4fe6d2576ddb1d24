// Fades a canvas group (the object and everything under it) to an alpha, linear, on tween
// engine B; a new fade replaces the running one.
#pragma once

#include <functional>

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace engine {
class CanvasGroup;
}

namespace game {

class FadeableCanvasGroup : public engine::Component {
 public:
  float fadeDuration = 0.5f;  ///< seconds, for FadeIn and FadeOut

  void FadeIn(std::function<void()> onComplete = {}) { FadeTo(1, fadeDuration, std::move(onComplete)); }
  void FadeOut(std::function<void()> onComplete = {}) { FadeTo(0, fadeDuration, std::move(onComplete)); }
  void FadeTo(float alpha, float duration, std::function<void()> onComplete = {});
  /// Stops the running fade and sets the alpha at once.
  void SetAlpha(float alpha);
  float alpha() const;
  /// Takes the canvas group on its object, or adds one.
  void awake() override;

 private:
  engine::Ref<engine::CanvasGroup> group_;
  engine::TweenHandle tween_;
};

}  // namespace game
