/*
 * Turns the brick count and target kept in GameModel into gauge fills for the view. The view
 * answers through its own dispatcher: a reset restarts the level, an accepted press can raise it.
 * Injection has to come before registration, which uses the stored pointers at once.
 */
#include "play/hero_meter_mediator.hpp"


#include <algorithm>

#include "app/event_types.hpp"
#include "data/config_service.hpp"
#include "data/counter.hpp"
#include "data/game_model.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"

namespace game {

void HeroMeterMediator::inject(fw::Injector& in) {
  gameModel_ = &in.get<GameModel>();
  userState_ = &in.get<UserState>();
  config_ = &in.get<ConfigService>();
  storage_ = &in.get<StorageService>();
}

// Converting before dividing keeps the fraction: 3 of 12 gives 0.25, where int division would give
// 0, and 15 of 12 is capped at 1.
float HeroMeterMediator::Fill(int count, int full) {
  if (full <= 0) return 1;  // a table that asks for no bricks: full at once
  return std::min(float(count) / float(full), 1.0f);
}

void HeroMeterMediator::onRegister() {
  view->userState = userState_;
  listen(EventTypes::UPDATE_SCORE, &HeroMeterMediator::onUpdateScore);
  listen(EventTypes::TriggerVillain, &HeroMeterMediator::onTriggerVillain);
  listen(EventTypes::GAME_OVER, &HeroMeterMediator::onOpponentGone);
  listen(EventTypes::BabyGamePaused, &HeroMeterMediator::onOpponentGone);
  listenTo(view->dispatcher(), HeroMeterView::BABY_BUTTON, &HeroMeterMediator::onBabyButton);
  listenTo(view->dispatcher(), HeroMeterView::TUTORIAL_BUTTON_CLICKED, &HeroMeterMediator::onTutorialButtonClicked);
  listenTo(view->dispatcher(), HeroMeterView::RESET, &HeroMeterMediator::StartLevel);
  // A RESET sent before these listeners existed went unheard here, so registration starts the
  // level itself.
  StartLevel();
}

void HeroMeterMediator::StartLevel() {
  gameModel_->heroMeterCount = 0;
  gameModel_->heroMeterFull = config_->HeroMeterFull(gameModel_->heroMeterLevel);
  // Only a preset: UpdateGauge decides again from the new fill, and a target of 0 leaves the
  // button usable.
  view->SetInteractable(false);
  UpdateGauge();
}

void HeroMeterMediator::UpdateGauge() {
  view->UpdateGauge(Fill(gameModel_->heroMeterCount, gameModel_->heroMeterFull));
}

void HeroMeterMediator::onUpdateScore() { UpdateGauge(); }

void HeroMeterMediator::onTriggerVillain() {
  view->ShowContainer();
  view->SetOpponentPresent();
}

void HeroMeterMediator::onOpponentGone() {
  view->HideTutorialHand();
  view->ClearOpponent();
}

void HeroMeterMediator::onBabyButton() {
  if (gameModel_->heroMeterCount >= gameModel_->heroMeterFull) {
    // Level, count and target change before BabyGameStarted goes out, so its listeners find the
    // new level's state in GameModel.
    gameModel_->heroMeterLevel = countUp(gameModel_->heroMeterLevel);
    StartLevel();
  }
  dispatch(EventTypes::BabyGameStarted);
}

void HeroMeterMediator::onTutorialButtonClicked() {
  userState_->isTutorialRhinoButton = false;
  storage_->Save(*userState_);
}

}  // namespace game
