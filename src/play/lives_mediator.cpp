/*
 * Keeps the heart display in step with the run and uses up the extra life when the run ends. The
 * view's own GAME_OVER notification is passed on as the game-wide event, which OnGameOver also
 * listens for.
 */
#include "play/lives_mediator.hpp"

#include "app/event_types.hpp"
#include "data/game_model.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/scene/world.hpp"

namespace game {

void LivesMediator::inject(fw::Injector& in) {
  model_ = &in.get<GameModel>();
  user_ = &in.get<UserState>();
  // Looked up as optional, hence the null check before saving.
  storage_ = in.find<StorageService>();
}

void LivesMediator::onRegister() {
  listen(EventTypes::DEDUCT_LIFE, &LivesMediator::OnDeductLife);
  listen(EventTypes::Home, &LivesMediator::OnRefill);
  listen(EventTypes::RELOAD_SCENE, &LivesMediator::OnRefill);
  listen(EventTypes::GAME_OVER, &LivesMediator::OnGameOver);
  listenTo(view->dispatcher(), LivesView::GAME_OVER, &LivesMediator::OnShortcut);
}

void LivesMediator::OnDeductLife() { view->UpdateHearts(*model_, *user_); }

void LivesMediator::OnRefill() { view->SetAllActive(); }

void LivesMediator::OnGameOver() {
  view->runOver = true;
  engine::Prefs& prefs = view->world().prefs();
  // The extra life is kept in both the preferences and the profile, so both are cleared;
  // LivesAnimation reads the preference.
  prefs.setInt("HaveExtraLive", 0);
  prefs.flush();
  user_->haveExtraLive = false;
  if (storage_) storage_->Save(*user_);
}

void LivesMediator::OnShortcut() { dispatch(EventTypes::GAME_OVER); }

}  // namespace game
