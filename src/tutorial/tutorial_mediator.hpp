// Drives the first run's tutorial: welcome at the run start, then the left, right and down
// drags in turn with the tutorial brick, and at the end clears the profile's tutorial flag and
// saves it. "Home" during the tutorial waits for the next run to start again at the welcome;
// "RELOAD_SCENE" starts again at once. A profile past the tutorial never sees any of it.
#pragma once

#include "framework/mediator.hpp"
#include "tutorial/tutorial_view.hpp"

namespace game {

struct UserState;
class StorageService;
class ConfigService;

class TutorialMediator : public fw::Mediator<TutorialView> {
 public:
  void inject(fw::Injector& injector) override;
  void onRegister() override;
  void onRemove() override;

  void OnGameStarted();

 private:
  void OnSwipeLeft();
  void OnSwipeLeftDone();
  void OnSwipeRightDone();
  void OnSwipeDownDone();
  void OnHomeClick();
  void OnResetClick();
  void LeaveTutorial();

  UserState* userState = nullptr;
  StorageService* storage = nullptr;
  ConfigService* config = nullptr;
};

}  // namespace game
