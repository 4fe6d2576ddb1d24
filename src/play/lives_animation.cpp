/*
 * Runs one routine at a time over the heart slots, showing or hiding them in list order; disabling
 * hides them at once.
 */
#include "play/lives_animation.hpp"

#include "engine/scene/world.hpp"

namespace game {

// With four hearts and no extra life this returns 3 and hides the fourth.
int LivesAnimation::SlotCount() {
  const int all = int(hearts.size());
  if (world().prefs().getInt("HaveExtraLive", 0) == 1) return all;
  if (all > 0)
    if (auto* last = hearts.back().get()) last->setActive(false);
  return all > 0 ? all - 1 : 0;
}

engine::Routine LivesAnimation::Step(int count, bool show) {
  for (int i = 0; i < count; ++i) {
    // Waiting comes first, so three slots change at 0.2, 0.4 and 0.6 s.
    co_await engine::WaitSeconds{kStepSeconds};
    if (auto* h = hearts[size_t(i)].get()) h->setActive(show);
  }
}

void LivesAnimation::OnShowAnimation() {
  // Otherwise a hide still in progress would switch off hearts this run shows.
  stopRoutine(running_);
  running_ = startRoutine(Step(SlotCount(), true));
}

void LivesAnimation::OnHideAnimation() {
  stopRoutine(running_);
  running_ = startRoutine(Step(SlotCount(), false));
}

void LivesAnimation::onEnable() { OnShowAnimation(); }

void LivesAnimation::onDisable() {
  stopRoutine(running_);
  const int k = SlotCount();
  for (int i = 0; i < k; ++i)
    if (auto* h = hearts[size_t(i)].get()) h->setActive(false);
}

}  // namespace game
