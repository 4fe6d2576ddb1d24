#include "screens/more_apps_view.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "app/ui_animation.hpp"

namespace game {

void MoreAppsView::start() {
  if (UI) UI->setActive(false);
  SetShown(false);
}

void MoreAppsView::SetShown(bool shown) {
  backButtonPressed = false;
  gameObject().setActive(shown);
}

void MoreAppsView::update() {
  auto* input = world().findService<engine::Input>();
  if (!input || !input->backKeyDown() || backButtonPressed) return;
  backButtonPressed = true;
  OnCloseClicked();
}

void MoreAppsView::OnCloseClicked() {
  for (const auto& element : uIElements)
    if (element)
      for (auto* animation : element->getComponents<IUIAnimation>()) animation->OnHideAnimation();
  startRoutine(CameraTripHome{uIBlocker, cameraMotion, targetPos}.Run(*this));
}

}  // namespace game
