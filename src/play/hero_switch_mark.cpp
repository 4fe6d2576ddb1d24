/*
 * Each frame compares the switch's current action with the baby call and shows, hides or scales
 * the mark to match.
 */
#include "play/hero_switch_mark.hpp"

#include <cmath>

#include "engine/scene/world.hpp"
#include "play/brick_actions.hpp"

namespace game {

namespace {
constexpr double kHeroMarkPulsePerSecond = 1.6;  // as the marks beside the brick
constexpr float kHeroMarkPulse = 0.12f;
}  // namespace

void HeroSwitchMark::update() {
  engine::GameObject* m = mark.get();
  if (!m) return;
  const BrickActions& actions = BrickActions::Of(world());
  const bool shown =
      actions.form() == SteeringForm::Switch && actions.switchAction() == BrickAction::CallBaby;
  if (m->activeSelf() != shown) m->setActive(shown);
  if (!shown) {
    shownFor_ = 0;
    return;
  }
  // Counting from 0 starts the pulse at scale 1; one pulse lasts 0.625 s, swelling to 1.12 after
  // about 0.16 s and later shrinking to 0.88.
  shownFor_ += world().clock().deltaTime;
  const float swell =
      1 + kHeroMarkPulse * float(std::sin(6.283185307179586 * kHeroMarkPulsePerSecond * shownFor_));
  m->transform().setLocalScale({swell, swell, 1});
}

// No update runs while disabled, so the mark would otherwise stay on the button.
void HeroSwitchMark::onDisable() {
  if (engine::GameObject* m = mark.get()) m->setActive(false);
}

}  // namespace game
