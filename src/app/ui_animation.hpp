// The show and hide animations of screen elements. A component that implements IUIAnimation
// plays its show animation when its object becomes active and its hide animation when it
// becomes inactive; a screen can also ask for either directly (the start menu hides all of its
// elements before the camera leaves).
#pragma once

namespace game {

class IUIAnimation {
 public:
  virtual ~IUIAnimation() = default;
  virtual void OnShowAnimation() = 0;
  virtual void OnHideAnimation() = 0;
};

}  // namespace game
