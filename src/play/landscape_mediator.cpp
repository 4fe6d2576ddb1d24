/*
 * Restart and home both draw a new landscape, which also ends the hiding done after game over. The
 * first landscape comes from the view's own onAwake.
 */
#include "play/landscape_mediator.hpp"

#include "app/event_types.hpp"

namespace game {

void LandscapeMediator::onRegister() {
  listen(EventTypes::RELOAD_SCENE, &LandscapeMediator::onNewLandscape);
  listen(EventTypes::Home, &LandscapeMediator::onNewLandscape);
  listen(EventTypes::GAMEOVER_ANIMATION_FINISHED, &LandscapeMediator::onGameOverAnimationFinished);
}

void LandscapeMediator::onNewLandscape() { view->GenerateLandscape(); }

void LandscapeMediator::onGameOverAnimationFinished() { view->HideLandscape(); }

}  // namespace game
