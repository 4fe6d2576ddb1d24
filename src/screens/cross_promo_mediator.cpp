/*
 * Both camera handlers compare the event's text with StartView::MORE_FRIENDS, so trips to other
 * targets pass by. The way back is indirect: the view raises ARRAIVED_HOME on its own dispatcher,
 * onArrivedHome passes it on as Home, and the page then hides through its own Home listener.
 */
#include "screens/cross_promo_mediator.hpp"

#include "app/event_types.hpp"
#include "engine/scene/game_object.hpp"
#include "screens/start_view.hpp"

namespace game {

void CrossPromoMediator::onRegister() {
  listen(EventTypes::CameraStartMotionToTarget, &CrossPromoMediator::onStartMotion);
  listen(EventTypes::CameraArrivedToTarget, &CrossPromoMediator::onArrived);
  listen(EventTypes::Home, &CrossPromoMediator::onHome);
  listenTo(view->dispatcher(), CrossPromoView::ARRAIVED_HOME, &CrossPromoMediator::onArrivedHome);
}

void CrossPromoMediator::onStartMotion(const fw::Event& e) {
  if (e.data.text() == StartView::MORE_FRIENDS) view->Show();
}

void CrossPromoMediator::onArrived(const fw::Event& e) {
  if (e.data.text() == StartView::MORE_FRIENDS && view->PauseBTN) view->PauseBTN->setActive(true);
}

void CrossPromoMediator::onArrivedHome() {
  if (view->PauseBTN) view->PauseBTN->setActive(false);
  dispatch(EventTypes::Home);
}

}  // namespace game
