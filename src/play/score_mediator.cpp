#include "play/score_mediator.hpp"

#include "app/event_types.hpp"

namespace game {

void ScoreMediator::onRegister() {
  view->ShowScore(0);
  listen(EventTypes::UPDATE_SCORE, &ScoreMediator::onUpdateScore);
  listen(EventTypes::GAME_OVER, &ScoreMediator::onGameOver);
  // Every run starts at 0 on screen, not at the last run's height.
  listen(EventTypes::START_GAME, &ScoreMediator::onRunStart);
  listen(EventTypes::RELOAD_SCENE, &ScoreMediator::onRunStart);
}

void ScoreMediator::onRunStart() { view->ShowScore(0); }

void ScoreMediator::onUpdateScore(const fw::Event& event) {
  // The end-of-run report of 0 leaves the run's height on the label.
  const int height = event.data.integer();
  if (height > 0) view->ShowScore(height);
}

void ScoreMediator::onGameOver() { view->MoveUp(GAME_OVER_RISE, GAME_OVER_RISE_SECONDS); }

}  // namespace game
