/*
 * Slides elements along one axis by tween, for showing and hiding alike. Both classes go through
 * slideLocal, which places the element at its target at once when there is no tween engine.
 */
#include "screens/move_animation.hpp"

#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

namespace {

void slideLocal(engine::Component& c, bool onX, float to, float seconds, std::optional<engine::Ease> ease = {}) {
  auto* tweens = c.world().findService<engine::TweensA>();
  if (!tweens) {
    engine::Vec3 p = c.transform().localPosition();
    (onX ? p.x : p.y) = to;
    c.transform().setLocalPosition(p);
    return;
  }
  // An unfinished slide is dropped first; otherwise a quick show and hide would leave two tweens
  // pulling at the same position.
  tweens->kill(c.transform());
  engine::Tween& t = onX ? tweens->moveLocalX(c.transform(), to, seconds)
                         : tweens->moveLocalY(c.transform(), to, seconds);
  if (ease) t.setEase(*ease);
}

}  // namespace

void MoveAnimation::onEnable() {
  // The element's resting place, taken anew each time it comes up.
  const engine::Vec3 p = transform().localPosition();
  initXValue = p.x;
  initYValue = p.y;
  OnShowAnimation();
}

// With moveX, a start x of 40 and xEndValue 100, showing slides to 100 and hiding back to 40; y is
// ignored.
void MoveAnimation::slide(float x, float y) {
  if (moveDirection == MoveDirection::moveX) slideLocal(*this, true, x, time);
  if (moveDirection == MoveDirection::moveY) slideLocal(*this, false, y, time);
}

void MoveAnimation::OnShowAnimation() { slide(xEndValue, yEndValue); }
void MoveAnimation::OnHideAnimation() { slide(initXValue, initYValue); }

void GamePlayBackGround::OnShowAnimation() { slideLocal(*this, false, shownY, kSeconds, engine::Ease::Spring); }
void GamePlayBackGround::OnHideAnimation() { slideLocal(*this, false, hiddenY, kSeconds); }

}  // namespace game
