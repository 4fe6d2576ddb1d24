/*
 * Drives one canvas group's alpha, with a single handle for the running fade. FadeTo and SetAlpha
 * both kill that fade first, so the latest call decides the alpha.
 */
#include "screens/fadeable_canvas_group.hpp"

#include "engine/render/canvas.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void FadeableCanvasGroup::awake() {
  auto* g = gameObject().getComponent<engine::CanvasGroup>();
  group_ = g ? g : &gameObject().addComponent<engine::CanvasGroup>();
}

float FadeableCanvasGroup::alpha() const { return group_ ? group_->alpha : 1.0f; }

void FadeableCanvasGroup::FadeTo(float alpha, float duration, std::function<void()> onComplete) {
  tween_.kill();
  if (!group_) return;
  engine::CanvasGroup& g = *group_;
  auto* tweens = world().findService<engine::TweensB>();
  if (!tweens) {
    g.alpha = alpha;
    // With no tween engine the callback runs before FadeTo returns, so a caller must be ready for
    // it at once.
    if (onComplete) onComplete();
    return;
  }
  engine::Ref<engine::CanvasGroup> ref(&g);
  engine::Ref<FadeableCanvasGroup> self(this);
  // The tween starts from the group's present alpha, so a fade that replaces another carries on
  // from part way.
  tween_ = tweens
               ->to<float>(
                   g, [ref] { return ref ? ref->alpha : 0.0f; },
                   [ref](float a) {
                     if (ref) ref->alpha = a;
                   },
                   alpha, duration)
               .setEase(engine::Ease::Linear)
               .onComplete([self, done = std::move(onComplete)] {
                 // The handle is cleared before the callback runs: the callback may start another
                 // fade, and clearing afterwards would lose that new fade's handle.
                 if (self) self->tween_.reset();
                 if (done) done();
               });
}

void FadeableCanvasGroup::SetAlpha(float alpha) {
  tween_.kill();
  if (group_) group_->alpha = alpha;
}

}  // namespace game
