/*
 * Carries messages both ways: notifications on the view's own dispatcher go out as game events,
 * and two game events come back as calls on the view. It also hands the view the model and config
 * that playRoutine needs to set up a run.
 */
#include "screens/start_mediator.hpp"

#include "app/event_types.hpp"
#include "data/config_service.hpp"
#include "data/game_model.hpp"

namespace game {

void StartMediator::inject(fw::Injector& in) {
  view->gameModel = in.find<GameModel>();
  view->config = in.find<ConfigService>();
}

void StartMediator::onRegister() {
  listenTo(view->dispatcher(), StartView::GAME_STARTED, &StartMediator::onGameStarted);
  listenTo(view->dispatcher(), StartView::CAMERA_START_MOTION_TO_TARGET, &StartMediator::onCameraStartMotion);
  listenTo(view->dispatcher(), StartView::MOVE_TO_DISTNATION, &StartMediator::onMoveToDestination);
  listen(EventTypes::RELOAD_SCENE, &StartMediator::onReload);
  listen(EventTypes::Home, &StartMediator::onHome);
}

void StartMediator::onGameStarted() { dispatch(EventTypes::START_GAME); }

// Sent before the camera moves; onMoveToDestination follows on arrival with the same target text.
void StartMediator::onCameraStartMotion(const fw::Event& e) {
  dispatch(EventTypes::CameraStartMotionToTarget, e.data.text());
}

void StartMediator::onMoveToDestination(const fw::Event& e) {
  dispatch(EventTypes::CameraArrivedToTarget, e.data.text());
}

// Puts back the camera alone; unlike Home it leaves the menu and voice line untouched.
void StartMediator::onReload() { view->OnReload(); }

// Home() ends with the start voice line; it is played once per return.
void StartMediator::onHome() { view->Home(); }

}  // namespace game
