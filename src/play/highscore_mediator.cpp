/*
 * Keeps the once-per-run rule by removing and re-adding its own NEW_HIGHSCORE listener, with no
 * separate flag. The marker and the celebration both take their height from the profile's current
 * highscore.
 */
#include "play/highscore_mediator.hpp"

#include "app/event_types.hpp"
#include "data/user_state.hpp"

namespace game {

void HighscoreMediator::inject(fw::Injector& in) { userState_ = &in.get<UserState>(); }

void HighscoreMediator::onRegister() {
  listen(EventTypes::START_GAME, &HighscoreMediator::onRunStart);
  listen(EventTypes::RELOAD_SCENE, &HighscoreMediator::onRunStart);
  listen(EventTypes::Home, &HighscoreMediator::onHide);
  listen(EventTypes::GAME_OVER, &HighscoreMediator::onHide);
  listen(EventTypes::NEW_HIGHSCORE, &HighscoreMediator::onNewHighscore);
}

void HighscoreMediator::onRunStart() {
  view->ShowMarker(userState_->currentHighscore);
  view->StopCelebration();
  // Re-arms the celebration; while still listening (no new highscore last run) this adds nothing.
  listen(EventTypes::NEW_HIGHSCORE, &HighscoreMediator::onNewHighscore);
}

void HighscoreMediator::onHide() { view->HideMarker(); }

void HighscoreMediator::onNewHighscore() {
  // Tested before the listener is removed, so a highscore of 10 leaves the celebration armed and a
  // later 11 in the same run can still set it off.
  if (userState_->currentHighscore <= HighscoreView::MIN_MARKED_HIGHSCORE || !view) return;
  stopListening(EventTypes::NEW_HIGHSCORE, &HighscoreMediator::onNewHighscore);
  view->Celebrate(userState_->currentHighscore);
}

}  // namespace game
