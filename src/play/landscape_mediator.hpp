// Draws a new landscape when a run restarts or the player goes home, and hides it once the
// game-over zoom has finished.
#pragma once

#include "framework/mediator.hpp"
#include "play/landscape_view.hpp"

namespace game {

class LandscapeMediator : public fw::Mediator<LandscapeView> {
 public:
  void onRegister() override;

 private:
  void onNewLandscape();
  void onGameOverAnimationFinished();
};

}  // namespace game
