/*
 * Hands the lottery view its data and services and links its notifications to the game's events.
 */
#include "rewards/lottery_mediator.hpp"

#include "app/event_types.hpp"
#include "data/config_service.hpp"
#include "data/game_model.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"

namespace game {

void LotteryMediator::inject(fw::Injector& in) {
  // Show() uses the model and user state without null checks, so they must be set before the first
  // SHOW_LOTTERY.
  view->gameModel = in.find<GameModel>();
  view->config = in.find<ConfigService>();
  view->userState = in.find<UserState>();
  view->storage = in.find<StorageService>();
}

void LotteryMediator::onRegister() {
  // Init hides the screen, which then waits for SHOW_LOTTERY.
  view->Init();
  listen(
      EventTypes::SHOW_LOTTERY, [this] { view->Show(); }, 1);
  listenTo(
      view->dispatcher(), LotteryView::ON_RESTART_GAME, [this] { dispatch(EventTypes::RELOAD_SCENE); }, 2);
  listenTo(
      view->dispatcher(), LotteryView::ON_CLICK_HOME, [this] { dispatch(EventTypes::Home); }, 3);
}

}  // namespace game
