/*
 * Compares the shine with the meter each frame and switches it only on a difference; disabling the
 * component turns it off.
 */
#include "play/hero_button_shine.hpp"

namespace game {

void HeroButtonShine::update() {
  engine::GameObject* s = shine.get();
  const HeroMeterView* m = meter.get();
  if (!s || !m) return;
  const bool offered = Offered(*m);
  if (s->activeSelf() != offered) s->setActive(offered);
}

void HeroButtonShine::onDisable() {
  if (engine::GameObject* s = shine.get()) s->setActive(false);
}

}  // namespace game
