/*
 * Tests each landed brick against a rising height and drives the flag view and the mud throw from
 * the result. A pass raises the height and the level and hands the view the brick and the new
 * height. The view's own ThrowMud notification is then forwarded as PullMud, and the position
 * event lets the flag move up. Registration ends with Reset, because the height is 0 until then
 * and nearly any brick would pass.
 */
#include "play/milestone_mediator.hpp"


#include <algorithm>

#include "app/event_types.hpp"
#include "data/config_service.hpp"
#include "data/counter.hpp"
#include "data/game_model.hpp"
#include "engine/scene/transform.hpp"
#include "play/brick.hpp"

namespace game {

void MilestoneMediator::inject(fw::Injector& in) {
  gameModel_ = &in.get<GameModel>();
  config_ = &in.get<ConfigService>();
}

void MilestoneMediator::onRegister() {
  listen(EventTypes::BRICK_DROPPED, &MilestoneMediator::onBrickDropped);
  listen(EventTypes::START_GAME, &MilestoneMediator::onStartGame);
  listen(EventTypes::RELOAD_SCENE, &MilestoneMediator::Reset);
  listen(EventTypes::Home, &MilestoneMediator::Reset);
  listen(EventTypes::FREEZE_ALL, &MilestoneMediator::onFreezeAll);
  listen(EventTypes::UpdateMileStonePosition, &MilestoneMediator::onUpdateMileStonePosition);
  listenTo(view->dispatcher(), MilestoneView::ThrowMud, &MilestoneMediator::onThrowMud);
  Reset();
}

void MilestoneMediator::Reset() {
  // A table with no row for the level gives 0, which would pass a milestone at every brick.
  const int distance = std::max(1, config_->MilestoneDistance(1));
  view->ResetMarker(float(distance));
  currentMilestoneHeight = distance;
  gameModel_->brickLevel = 1;
}

void MilestoneMediator::CheckMilestone(engine::Vec3 position) {
  // A centre exactly at the milestone does not pass.
  if (position.y <= float(currentMilestoneHeight)) return;
  milestoneBrick = brick;
  // The step is added to the old milestone, not to the brick's height: at milestone 10 with a step
  // of 8, a brick at 30 makes the next one 18. The level is still the old one here, so the first
  // pass uses the distance of level 2.
  currentMilestoneHeight += std::max(1, config_->MilestoneDistance(gameModel_->brickLevel + 1));
  view->RecordMilestone(milestoneBrick.get(), position, float(currentMilestoneHeight));
  gameModel_->brickLevel = countUp(gameModel_->brickLevel);
}

void MilestoneMediator::onBrickDropped(const fw::Event& event) {
  Brick* dropped = event.data.objectAs<Brick>();
  // A null brick is stored too, but not tested.
  brick = dropped;
  if (dropped) CheckMilestone(dropped->transform().position());
}

void MilestoneMediator::onStartGame() {
  Reset();
  dispatch(EventTypes::PicMudThrower);
}

void MilestoneMediator::onFreezeAll() {
  if (Brick* b = milestoneBrick.get()) b->Freeze(true);
}

void MilestoneMediator::onUpdateMileStonePosition() { view->TakeNextPosition(); }

void MilestoneMediator::onThrowMud() { dispatch(EventTypes::PullMud); }

}  // namespace game
