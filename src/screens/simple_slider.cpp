/*
 * Each setter stores its value and refreshes, so the mask glides to the height MaskY gives, or
 * jumps there when no tween engine is present.
 */
#include "screens/simple_slider.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void SimpleSlider::setMin(float v) {
  min_ = v;
  refresh();
}
void SimpleSlider::setMax(float v) {
  max_ = v;
  refresh();
}
void SimpleSlider::setVal(float v) {
  val_ = v;
  refresh();
}

// With barHeight 4, val 3 and range 4 the share is 0.75 and the mask rests at 4 × 0.75 − 4 = −1.
float SimpleSlider::MaskY() const {
  // An empty range would divide by zero: the bar then reads as empty.
  const float share = range_ != 0 ? val_ / range_ : 0;
  return barHeight * share - barHeight;
}

void SimpleSlider::refresh() {
  if (!mask) return;
  auto* tweens = world().findService<engine::TweensB>();
  if (!tweens) {
    engine::Vec3 p = mask->transform().localPosition();
    mask->transform().setLocalPosition({p.x, MaskY(), p.z});
    return;
  }
  // Drops a slide still running, so quick successive values don't leave two tweens pulling at one
  // mask.
  tweens->kill(mask->transform());
  tweens->moveLocalY(mask->transform(), MaskY(), kSeconds).setEase(engine::Ease::OutSine);
}

}  // namespace game
