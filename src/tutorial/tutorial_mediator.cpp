/*
 * Runs the first session's tutorial as a chain of subscriptions: each step's handler drops its own
 * event, listens for the next one and announces the new step. The view shows the matching hint,
 * while the events dispatched here carry the step to the rest of the game. Home and RELOAD_SCENE
 * are listened to only while the tutorial runs, and both lead through LeaveTutorial. The profile's
 * flag decides at registration whether any of this starts, and the last step clears it.
 */
#include "tutorial/tutorial_mediator.hpp"

#include "app/event_types.hpp"
#include "data/config_service.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/core/log.hpp"

namespace game {

void TutorialMediator::inject(fw::Injector& in) {
  userState = in.find<UserState>();
  storage = in.find<StorageService>();
  config = in.find<ConfigService>();
}

void TutorialMediator::onRegister() {
  if (userState && userState->isFirstSessionGamePlay) {
    listen(EventTypes::START_GAME, &TutorialMediator::OnGameStarted);
    return;
  }
  view->RemoveAll();
}

void TutorialMediator::onRemove() {
  // Once the tutorial is finished the flag is false, and OnGameStarted has already dropped this
  // subscription.
  if (userState && userState->isFirstSessionGamePlay)
    stopListening(EventTypes::START_GAME, &TutorialMediator::OnGameStarted);
}

void TutorialMediator::OnGameStarted() {
  engine::log::info("ON GAME STARTED");
  // Dropped for the length of the tutorial, so another START_GAME cannot begin it a second time;
  // OnHomeClick subscribes again.
  stopListening(EventTypes::START_GAME, &TutorialMediator::OnGameStarted);
  listen(EventTypes::Home, &TutorialMediator::OnHomeClick);
  listen(EventTypes::RELOAD_SCENE, &TutorialMediator::OnResetClick);
  listenTo(view->dispatcher(), TutorialView::SWIPE_LEFT, &TutorialMediator::OnSwipeLeft);
  view->Init();
}

void TutorialMediator::OnSwipeLeft() {
  engine::log::info("OnSwipeLeft");
  stopListening(view->dispatcher(), TutorialView::SWIPE_LEFT, &TutorialMediator::OnSwipeLeft);
  // Subscribed before the step is announced, so a reply raised during the dispatch would still be
  // heard.
  listen(EventTypes::TUTORIAL_SWIPE_LEFT_DONE, &TutorialMediator::OnSwipeLeftDone);
  dispatch(EventTypes::TUTORIAL_SWIPE_LEFT);
}

void TutorialMediator::OnSwipeLeftDone() {
  stopListening(EventTypes::TUTORIAL_SWIPE_LEFT_DONE, &TutorialMediator::OnSwipeLeftDone);
  listen(EventTypes::TUTORIAL_SWIPE_RIGHT_DONE, &TutorialMediator::OnSwipeRightDone);
  engine::log::info("OnSwipeLeftDone");
  view->ShowSwipeRight();
  dispatch(EventTypes::TUTORIAL_SWIPE_RIGHT);
}

void TutorialMediator::OnSwipeRightDone() {
  stopListening(EventTypes::TUTORIAL_SWIPE_RIGHT_DONE, &TutorialMediator::OnSwipeRightDone);
  listen(EventTypes::TUTORIAL_SWIPE_DOWN_DONE, &TutorialMediator::OnSwipeDownDone);
  engine::log::info("OnSwipeRightDone");
  view->ShowSwipeDown();
  dispatch(EventTypes::TUTORIAL_SWIPE_DOWN);
}

void TutorialMediator::OnSwipeDownDone() {
  stopListening(EventTypes::TUTORIAL_SWIPE_DOWN_DONE, &TutorialMediator::OnSwipeDownDone);
  // From here on, going home or restarting must no longer reset the tutorial, which is complete.
  stopListening(EventTypes::Home, &TutorialMediator::OnHomeClick);
  stopListening(EventTypes::RELOAD_SCENE, &TutorialMediator::OnResetClick);
  engine::log::info("OnSwipeDownDone");
  view->SwipeDownDone();
  // Without a profile the view still finishes its last step, but there is no flag to clear or
  // save.
  if (!userState) return;
  userState->isFirstSessionGamePlay = false;
  if (storage) storage->Save(*userState);
}

// A step subscription already in place stays: the next round of the same step finds it there.
void TutorialMediator::LeaveTutorial() {
  stopListening(EventTypes::Home, &TutorialMediator::OnHomeClick);
  stopListening(EventTypes::RELOAD_SCENE, &TutorialMediator::OnResetClick);
  if (config && userState) config->ResetTutorial(*userState);
  view->Reset();
}

void TutorialMediator::OnHomeClick() {
  listen(EventTypes::START_GAME, &TutorialMediator::OnGameStarted);
  LeaveTutorial();
}

void TutorialMediator::OnResetClick() {
  // Leaving must come first: it removes the Home and RELOAD_SCENE subscriptions that OnGameStarted
  // then adds, so the reverse order would strip the new round of both.
  LeaveTutorial();
  OnGameStarted();
}

}  // namespace game
