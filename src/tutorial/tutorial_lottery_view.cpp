/*
 * Turns finger-down and drag gestures into one notification, holding the gesture connections from
 * enable to disable.
 */
#include "tutorial/tutorial_lottery_view.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"

namespace game {

void TutorialLotteryView::onEnable() {
  auto* input = world().findService<engine::Input>();
  if (!input) return;
  down_ = input->gestures().onFingerDown([this](const engine::Finger&) { dispatcher().dispatch(DRAGGED); });
  drag_ = input->gestures().onDrag([this](const engine::Finger&) { dispatcher().dispatch(DRAGGED); });
}

void TutorialLotteryView::onDisable() {
  // The callbacks capture this, so they are cut here.
  down_.disconnect();
  drag_.disconnect();
}

}  // namespace game
