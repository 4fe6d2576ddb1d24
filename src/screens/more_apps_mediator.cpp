/*
 * Turns camera events into page visibility in two stages, page first and controls on arrival, and
 * undoes both when the view reports that the trip home has ended.
 */
#include "screens/more_apps_mediator.hpp"

#include "app/event_types.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "screens/start_view.hpp"

namespace game {

void MoreAppsMediator::onRegister() {
  listen(EventTypes::CameraStartMotionToTarget, &MoreAppsMediator::onStartMotion);
  listen(EventTypes::CameraArrivedToTarget, &MoreAppsMediator::onArrived);
  listenTo(view->dispatcher(), MoreAppsView::ARRAIVED_HOME, &MoreAppsMediator::onArrivedHome);
}

// The event's text names the camera's destination; trips to other stations are ignored here and in
// onArrived.
void MoreAppsMediator::onStartMotion(const fw::Event& e) {
  if (e.data.text() == StartView::MORE_APPS) view->SetShown(true);
}

void MoreAppsMediator::onArrived(const fw::Event& e) {
  if (e.data.text() == StartView::MORE_APPS) view->SetControlsShown(true);
}

// The page is switched off before Home goes out, so its listeners find it hidden.
void MoreAppsMediator::onArrivedHome() {
  engine::log::info("Hide Mor apps");
  view->SetControlsShown(false);
  view->SetShown(false);
  dispatch(EventTypes::Home);
}

}  // namespace game
