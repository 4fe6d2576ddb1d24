/*
 * Relays tutorial steps between the game's events and the brick's view. A step event first writes
 * the step into the brick, then subscribes to the one view notification that marks its goal. The
 * goal's handler drops that subscription and passes the matching DONE event on to the game.
 */
#include "tutorial/tutorial_brick_mediator.hpp"

#include "app/event_types.hpp"
#include "tutorial/tutorial_brick.hpp"

namespace game {

void TutorialBrickMediator::onRegister() {
  listen(EventTypes::TUTORIAL_SWIPE_LEFT, &TutorialBrickMediator::OnSwipeLeft);
  listen(EventTypes::TUTORIAL_SWIPE_RIGHT, &TutorialBrickMediator::OnSwipeRight);
  listen(EventTypes::TUTORIAL_SWIPE_DOWN, &TutorialBrickMediator::OnSwipeDown);
}

void TutorialBrickMediator::SetState(const char* state) {
  // Without a brick the step is not stored, yet the calling handler still makes its subscription.
  if (TutorialBrick* brick = view->tutorialBrick.get()) brick->tutorialState = state;
}

void TutorialBrickMediator::OnSwipeLeft() {
  SetState(TutorialBrick::SWIPE_LEFT);
  listenTo(view->dispatcher(), TutorialBrickView::SWIPE_LEFT_DONE, &TutorialBrickMediator::OnSwipeLeftDone);
}

void TutorialBrickMediator::OnSwipeRight() {
  SetState(TutorialBrick::SWIPE_RIGHT);
  listenTo(view->dispatcher(), TutorialBrickView::SWIPE_RIGHT_DONE, &TutorialBrickMediator::OnSwipeRightDone);
}

void TutorialBrickMediator::OnSwipeDown() {
  SetState(TutorialBrick::SWIPE_DOWN);
  listenTo(view->dispatcher(), TutorialBrickView::SWIPE_DOWN_DONE, &TutorialBrickMediator::OnSwipeDownDone);
}

void TutorialBrickMediator::OnSwipeLeftDone() {
  // Unsubscribing makes the goal count once: the view raises it again on the next frame if the
  // brick is still past the goal.
  stopListening(view->dispatcher(), TutorialBrickView::SWIPE_LEFT_DONE, &TutorialBrickMediator::OnSwipeLeftDone);
  dispatch(EventTypes::TUTORIAL_SWIPE_LEFT_DONE);
}

void TutorialBrickMediator::OnSwipeRightDone() {
  stopListening(view->dispatcher(), TutorialBrickView::SWIPE_RIGHT_DONE, &TutorialBrickMediator::OnSwipeRightDone);
  dispatch(EventTypes::TUTORIAL_SWIPE_RIGHT_DONE);
}

void TutorialBrickMediator::OnSwipeDownDone() {
  stopListening(view->dispatcher(), TutorialBrickView::SWIPE_DOWN_DONE, &TutorialBrickMediator::OnSwipeDownDone);
  dispatch(EventTypes::TUTORIAL_SWIPE_DOWN_DONE);
}

}  // namespace game
