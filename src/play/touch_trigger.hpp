// Turns a press on its (interface) object into notifications: code subscribes to `onTouched`,
// the scene fills the two event lists.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/signal.hpp"
#include "engine/scene/component.hpp"

namespace game {

class TouchTrigger : public engine::Component {
 public:
  engine::Signal<> onTouched;                               ///< for code: raised first on a press
  std::vector<std::function<void()>> onTouchEvent;          ///< scene calls on a press
  std::vector<std::function<void()>> onTouchReleasedEvent;  ///< scene calls on the release

  void onPointerDown(const engine::PointerEvent&) override;
  void onPointerUp(const engine::PointerEvent&) override;
};

}  // namespace game
