// Screen elements that animate in and out: the show animation plays when the element's object
// becomes active, the hide animation when it becomes inactive; a screen may also call them.
#pragma once

namespace game {

class IUIAnimation {
 public:
  virtual ~IUIAnimation() = default;
  virtual void OnShowAnimation() = 0;
  virtual void OnHideAnimation() = 0;
};

}  // namespace game
