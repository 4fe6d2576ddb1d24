/*
 * Runs the more-apps page from its hidden start to the camera's trip home. The back key and the
 * close button share one way out, but the key first yields to either gate that claims it. An app's
 * store page opens only through the parental gate's decision.
 */
#include "screens/more_apps_view.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "app/ui_animation.hpp"
#include "screens/app_links.hpp"
#include "screens/mb_gate_view.hpp"
#include "screens/mb_promo_button.hpp"

namespace game {

void MoreAppsView::start() {
  SetControlsShown(false);
  SetShown(false);
}

void MoreAppsView::SetControlsShown(bool shown) {
  if (UI) UI->setActive(shown);
  if (promoButton) promoButton->setActive(shown);
}

void MoreAppsView::SetShown(bool shown) {
  backButtonPressed = false;
  gameObject().setActive(shown);
}

void MoreAppsView::update() {
  auto* input = world().findService<engine::Input>();
  if (!input || !input->backKeyDown() || backButtonPressed) return;
  if (parentalGate && parentalGate->TakesBackKey()) return;  // the key closes the gate first
  if (const auto* promo = promoButton ? promoButton->getComponent<MarrowbyUtils::MBPromoButton>() : nullptr;
      promo && promo->GateTakesBackKey())
    return;  // and the promotion button's gate too
  // Stays set until SetShown() clears it, so pressing back again during the trip does not start a
  // second one.
  backButtonPressed = true;
  OnCloseClicked();
}

void MoreAppsView::OnClickApp(AppButton* button) {
  if (!button) return;
  // The gate's answer comes later, when the page or the button may be gone, so both are held as
  // checked references.
  engine::Ref<MoreAppsView> self(this);
  engine::Ref<AppButton> app(button);
  MarrowbyUtils::ShowGate(parentalGate.get(), [self, app](bool allowed) {
    if (self && app && allowed) OpenAddress(self->world(), app->AndroidURL);
  });
}

void MoreAppsView::OnCloseClicked() {
  for (const auto& element : uIElements)
    if (element)
      for (auto* animation : element->getComponents<IUIAnimation>()) animation->OnHideAnimation();
  startRoutine(CameraTripHome{uIBlocker, cameraMotion, targetPos}.Run(*this));
}

}  // namespace game
