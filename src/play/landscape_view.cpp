#include "play/landscape_view.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

namespace game {

void LandscapeView::GenerateLandscape() {
  if (engine::GameObject* old = currentLandscape.get()) {
    // Hidden at once so the old and the new landscape never show in the same frame.
    old->setActive(false);
    world().destroy(*old);
  }
  currentLandscape.reset();
  if (landscapes.empty()) {
    engine::log::warning("LandscapeView: no landscapes to choose from");
    return;
  }
  const int index = world().random().range(0, int(landscapes.size()));
  engine::GameObject* made = world().templates().create("landscape/" + landscapes[size_t(index)], &gameObject());
  if (!made) return;  // the template store has logged the missing path
  made->transform().setLocalPosition({0, 0, 0});
  currentLandscape = made;
}

void LandscapeView::HideLandscape() {
  if (engine::GameObject* shown = currentLandscape.get()) shown->setActive(false);
}

}  // namespace game
