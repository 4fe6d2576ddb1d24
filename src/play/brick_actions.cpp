/*
 * Each player action ends in act(), which asks allowed() and then hands the action to the hanging
 * brick or to the hero button's callback. The single switch adds a turn over kScanOrder:
 * advanceScan moves it on with time, settleTurn keeps it on something allowed, and switchAction
 * works out the same answer without changing state.
 */
#include "play/brick_actions.hpp"

#include "data/device_settings.hpp"
#include "engine/scene/world.hpp"
#include "play/brick.hpp"

namespace game {

BrickActions& BrickActions::Of(engine::World& world) {
  BrickActions& actions = world.local<BrickActions>();
  actions.world_ = &world;
  return actions;
}

bool BrickActions::withoutDragging() const { return world_ && DeviceSettings::Of(*world_).playWithoutDragging(); }

SteeringForm BrickActions::form() const {
  if (!withoutDragging()) return SteeringForm::Drag;
  return switchInUse_ ? SteeringForm::Switch : SteeringForm::Tap;
}

bool BrickActions::allowed(BrickAction action) const {
  if (action == BrickAction::CallBaby)
    return world_ && world_->clock().timeScale != 0 && canCallBaby && callBaby && canCallBaby();
  const Brick* b = brick.get();
  // A paused game takes nothing: the press would act long after the child made it.
  if (!b || !world_ || world_->clock().timeScale == 0) return false;
  return b->Allows(action);
}

bool BrickActions::act(BrickAction action) {
  if (!allowed(action)) return false;
  if (action == BrickAction::CallBaby) {
    callBaby();
    return true;
  }
  brick->Take(action);
  return true;
}

void BrickActions::tapped() { switchInUse_ = false; }

void BrickActions::switchUsed() {
  if (!withoutDragging() || switchInUse_) return;
  switchInUse_ = true;
  // With a brick hanging, the emptied reference no longer matches it, so settleTurn starts again
  // at NudgeLeft with the full time.
  turnFor_ = {};
  settleTurn();
}

void BrickActions::settleTurn() {
  if (turnFor_.get() != brick.get()) {
    turnFor_ = brick;
    turn_ = 0;
    turnLeft_ = kScanSeconds;
  }
  // At most four tries: when nothing is allowed the turn has gone once round and is back where it
  // started.
  for (size_t tried = 0; tried < kScanOrder.size() && !allowed(kScanOrder[turn_]); ++tried)
    turn_ = (turn_ + 1) % kScanOrder.size();
}

std::optional<BrickAction> BrickActions::switchAction() const {
  // The turn as settleTurn would leave it, without changing it.
  size_t turn = turnFor_.get() == brick.get() ? turn_ : 0;
  for (size_t tried = 0; tried < kScanOrder.size(); ++tried, turn = (turn + 1) % kScanOrder.size())
    if (allowed(kScanOrder[turn])) return kScanOrder[turn];
  return std::nullopt;
}

void BrickActions::advanceScan(double seconds) {
  if (form() != SteeringForm::Switch) return;
  settleTurn();
  if (!switchAction()) return;
  turnLeft_ -= seconds;
  if (turnLeft_ > 0) return;
  // Time overrun is dropped, so one long frame moves the turn on once. From Drop (2) it goes to
  // CallBaby (3), and settleTurn carries it on to NudgeLeft (0) if the baby cannot be called.
  turnLeft_ = kScanSeconds;
  turn_ = (turn_ + 1) % kScanOrder.size();
  settleTurn();
}

void BrickActions::switchPress() {
  ++presses_;
  if (!withoutDragging()) {
    drop();
    return;
  }
  if (!switchInUse_) {
    switchUsed();  // the first press shows the turn: the child sees what the next press will do
    return;
  }
  settleTurn();
  if (const auto action = switchAction(); action && act(*action)) turnLeft_ = kScanSeconds;
}

}  // namespace game
