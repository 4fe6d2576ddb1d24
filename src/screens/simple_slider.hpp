// A bar that fills by sliding its mask: with `val` between `min` and `max` the mask's local y
// eases (0.5 s, out-sine) to barHeight × (val ÷ range) − barHeight, so a full bar puts the mask
// at 0 and an empty one at −barHeight. Engine B.
#pragma once

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
}

namespace game {

class SimpleSlider : public engine::Component {
 public:
  static constexpr float kSeconds = 0.5f;

  engine::Ref<engine::GameObject> mask;
  float barHeight = 1;  ///< units of the mask's local y

  float min() const { return min_; }
  float max() const { return max_; }
  float val() const { return val_; }
  float range() const { return range_; }
  void setMin(float v);
  void setMax(float v);
  void setVal(float v);

  void start() override { range_ = max_ - min_; }
  /// Where the mask goes for the current value.
  float MaskY() const;

 private:
  void refresh();
  float min_ = 0, max_ = 1, val_ = 0, range_ = 1;
};

}  // namespace game
