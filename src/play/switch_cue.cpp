/*
 * Moves the switch's scan on by the frame's game time, then shows at most one mark by the current
 * brick for the action a press would take. Marks that do not apply are hidden first; the chosen
 * one is placed from the brick's bounds and scaled by a sine.
 */
#include "play/switch_cue.hpp"

#include <cmath>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "play/brick.hpp"
#include "play/brick_actions.hpp"

namespace game {

namespace {
constexpr double kPulsePerSecond = 1.6;
constexpr float kPulse = 0.12f;  // share of the mark's size it swells by
}  // namespace

void SwitchCue::update() {
  BrickActions& actions = BrickActions::Of(world());
  // Done before the action is read, so the mark matches this frame's turn.
  actions.advanceScan(world().clock().deltaTime);

  const Brick* brick = actions.brick.get();
  const auto action = actions.form() == SteeringForm::Switch ? actions.switchAction() : std::nullopt;
  engine::GameObject* mark = nullptr;
  if (brick && action) {
    if (*action == BrickAction::NudgeLeft) mark = left.get();
    if (*action == BrickAction::NudgeRight) mark = right.get();
    if (*action == BrickAction::Drop) mark = drop.get();
  }
  for (engine::GameObject* each : {left.get(), right.get(), drop.get()})
    if (each && each != mark && each->activeSelf()) each->setActive(false);
  if (!mark) {
    shown_ = nullptr;
    return;
  }
  // A change of mark restarts the pulse, so a new mark begins near its normal size.
  if (shown_ != mark) shownFor_ = 0;
  shown_ = mark;
  shownFor_ += world().clock().deltaTime;

  // Stands in for the bounds of a brick without a sprite: one unit wide and high.
  engine::Vec3 half{0.5f, 0.5f, 0};
  if (const engine::SpriteRenderer* sprite = brick->brickSprite.get()) half = sprite->bounds().extents;
  const engine::Vec3 c = brick->transform().position();
  // With the defaults this is 1.6, so a brick 1 wide at x 0 has its left mark centred at -2.1.
  const float away = gap + markHalfLength;
  engine::Vec3 at{c.x, c.y, c.z};
  if (*action == BrickAction::NudgeLeft) at.x -= half.x + away;
  if (*action == BrickAction::NudgeRight) at.x += half.x + away;
  if (*action == BrickAction::Drop) at.y -= half.y + away;
  mark->transform().setPosition(at);
  // Swings between 0.88 and 1.12, one cycle every 0.625 seconds.
  const float swell = 1 + kPulse * float(std::sin(6.283185307179586 * kPulsePerSecond * shownFor_));
  mark->transform().setLocalScale({swell, swell, 1});
  if (!mark->activeSelf()) mark->setActive(true);
}

}  // namespace game
