/*
 * Calls the listed callbacks in list order and skips empty entries; a release raises no signal,
 * only its list.
 */
#include "play/touch_trigger.hpp"

namespace game {

void TouchTrigger::onPointerDown(const engine::PointerEvent&) {
  onTouched.emit();
  for (const auto& call : onTouchEvent)
    if (call) call();
}

void TouchTrigger::onPointerUp(const engine::PointerEvent&) {
  for (const auto& call : onTouchReleasedEvent)
    if (call) call();
}

}  // namespace game
