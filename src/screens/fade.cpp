/*
 * Runs alpha fades for a canvas group and for a single label. Both start from the alpha of the
 * moment and jump straight to the target when their tween service is not found. Fade keeps one
 * handle for each direction and kills the opposite one, while FadeText kills what runs on its
 * label.
 */
#include "screens/fade.hpp"

#include "engine/render/canvas.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void Fade::awake() {
  auto* g = gameObject().getComponent<engine::CanvasGroup>();
  group_ = g ? g : &gameObject().addComponent<engine::CanvasGroup>();
}

// Without a group the element counts as fully opaque.
float Fade::alpha() const { return group_ ? group_->alpha : 1.0f; }

engine::TweenHandle Fade::fadeTo(float alpha) {
  if (!group_) return {};
  engine::CanvasGroup& g = *group_;
  auto* tweens = world().findService<engine::TweensA>();
  if (!tweens) {
    g.alpha = alpha;
    return {};
  }
  // The callbacks test a Ref instead of keeping the plain reference, because the group can be gone
  // while the tween still runs.
  engine::Ref<engine::CanvasGroup> ref(&g);
  return tweens->to<float>(
      g, [ref] { return ref ? ref->alpha : 0.0f; },
      [ref](float a) {
        if (ref) ref->alpha = a;
      },
      alpha, time);
}

void Fade::OnShowAnimation() {
  // A hide still running would write the same alpha towards 0 while the show raises it.
  animationIDHide.kill();
  animationIDShow = fadeTo(1);
}

void Fade::OnHideAnimation() {
  // From the alpha it has now, so a hide during the show fades out from part way.
  animationIDShow.kill();
  animationIDHide = fadeTo(0);
}

void FadeText::fadeTo(float alpha) {
  if (!text) return;
  auto* tweens = world().findService<engine::TweensB>();
  if (!tweens) {
    text->color.a = alpha;
    return;
  }
  tweens->kill(*text);
  engine::Ref<engine::Label> label = text;
  tweens->to<float>(
      *text, [label] { return label ? label->color.a : 0.0f; },
      [label](float a) {
        if (label) label->color.a = a;
      },
      alpha, time);
}

}  // namespace game
