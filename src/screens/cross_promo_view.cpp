/*
 * Switches the page on and off and lets the back key stand in for the close button. update sets a
 * latch before it closes, so further key presses start no second trip until Show or Hide clears
 * it.
 */
#include "screens/cross_promo_view.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "app/ui_animation.hpp"
#include "screens/mb_gate_view.hpp"

namespace game {

void CrossPromoView::Show() {
  backButtonPressed = false;
  gameObject().setActive(true);
}

void CrossPromoView::Hide() {
  backButtonPressed = false;
  gameObject().setActive(false);
  if (PauseBTN) PauseBTN->setActive(false);
}

void CrossPromoView::update() {
  auto* input = world().findService<engine::Input>();
  if (!input || !input->backKeyDown() || backButtonPressed) return;
  if (parentalGate && parentalGate->TakesBackKey()) return;  // the key closes the gate first
  backButtonPressed = true;
  OnCloseClicked();
}

void CrossPromoView::OnCloseClicked() {
  // The button only plays its hide animations here; it is switched off later, when the camera is
  // home.
  if (PauseBTN)
    for (auto* animation : PauseBTN->getComponents<IUIAnimation>()) animation->OnHideAnimation();
  startRoutine(CameraTripHome{uIBlocker, cameraMotion, targetPos}.Run(*this));
}

}  // namespace game
