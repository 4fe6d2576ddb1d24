/*
 * A routine replays the target's show animation until the target is gone; the other component only
 * fires a trigger.
 */
#include "screens/animation_starter.hpp"

#include "app/ui_animation.hpp"
#include "engine/animation/animator.hpp"
#include "engine/scene/world.hpp"

namespace game {

engine::Routine AnimationStarter::loop() {
  engine::Ref<engine::Component> target(doAnimation);
  while (target) {
    random = world().random().range(delayFrom, delayTo);
    co_await engine::WaitSeconds{random};
    // The target may have been destroyed during the wait.
    if (!target) break;
    if (auto* animation = dynamic_cast<IUIAnimation*>(target.get())) animation->OnShowAnimation();
  }
}

void PlayAnimation::onEnable() {
  if (BoyAnimator) BoyAnimator->setTrigger("Attack");
}

}  // namespace game
