// Moves the tutorial brick on to the step the tutorial announces, and announces back when the
// brick has reached that step's goal.
#pragma once

#include "framework/mediator.hpp"
#include "tutorial/tutorial_brick_view.hpp"

namespace game {

class TutorialBrickMediator : public fw::Mediator<TutorialBrickView> {
 public:
  void onRegister() override;

 private:
  void OnSwipeLeft();
  void OnSwipeRight();
  void OnSwipeDown();
  void OnSwipeLeftDone();
  void OnSwipeRightDone();
  void OnSwipeDownDone();
  void SetState(const char* state);
};

}  // namespace game
