/*
 * Fades the image on its own object between white and kRed with a looping tween. onEnable finds
 * the image and starts the fade; onDisable ends it through the handle kept in pulse_.
 */
#include "opponents/trigger_baby_button.hpp"

#include "data/calm_mode.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void TriggerBabyButton::onEnable() {
  image = gameObject().getComponent<engine::UiImage>();
  _canAnimate = true;
  engine::UiImage* target = image.get();
  auto* tweens = world().findService<engine::TweensB>();
  if (!target || !tweens) return;
  if (!CalmMode::Of(world()).colourLoops) {  // calm mode holds the colour halfway, still
    target->color = engine::lerp(engine::Color::white(), kRed, 0.5f);
    return;
  }
  // The callback holds a checked reference, not the raw pointer, so a step that comes after the
  // image is gone writes nothing.
  engine::Ref<engine::UiImage> ref(target);
  pulse_ = tweens
               ->color(*target, engine::Color::white(), kRed, kPulseSeconds,
                       [ref](engine::Color c) {
                         if (ref) ref->color = c;
                       })
               .setLoops(-1, engine::LoopType::PingPong);
}

void TriggerBabyButton::onDisable() {
  // Ended before white is written, so that no later step tints the image again.
  pulse_.kill();
  if (engine::UiImage* target = image.get()) target->color = engine::Color::white();
}

}  // namespace game
