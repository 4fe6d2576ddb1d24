/*
 * Reads the profile's flag at registration to decide whether the hint's object lives at all, and
 * later lets one touch clear the flag, save it and hide the object.
 */
#include "tutorial/tutorial_lottery_mediator.hpp"

#include "app/event_types.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void TutorialLotteryMediator::inject(fw::Injector& in) {
  userState_ = in.find<UserState>();
  storage_ = in.find<StorageService>();
}

void TutorialLotteryMediator::onRegister() {
  listen(EventTypes::SHOW_LOTTERY, &TutorialLotteryMediator::onShowLottery);
  if (!userState_->isFirstSessionLottery) {
    view->world().destroy(view->gameObject());
    return;
  }
  listenTo(view->dispatcher(), TutorialLotteryView::DRAGGED, &TutorialLotteryMediator::onDragged);
}

void TutorialLotteryMediator::onShowLottery() {
  // The flag is tested again because this subscription outlives the touch that clears it.
  if (userState_->isFirstSessionLottery && view->fingerLottery) view->fingerLottery->setActive(true);
}

void TutorialLotteryMediator::onDragged() {
  // Dropped first, so the drag that follows a finger going down does not save the profile again.
  stopListening(view->dispatcher(), TutorialLotteryView::DRAGGED, &TutorialLotteryMediator::onDragged);
  userState_->isFirstSessionLottery = false;
  storage_->Save(*userState_);
  view->gameObject().setActive(false);
}

}  // namespace game
