/*
 * Times a press: pointer down records the finger, update adds up frame time, and release clears
 * both and redraws the ring.
 */
#include "screens/hold_to_confirm.hpp"

#include <algorithm>

#include "engine/input/input_event.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/scene/world.hpp"

namespace game {

float HoldToConfirm::progress() const {
  // Holding 1.5 s of 3 gives 0.5; a holdSeconds of 0 or less reads as full instead of dividing by
  // zero.
  return holdSeconds > 0 ? std::clamp(heldSeconds_ / holdSeconds, 0.0f, 1.0f) : 1.0f;
}

void HoldToConfirm::onPointerDown(const engine::PointerEvent& e) {
  if (holding()) return;  // a second finger does not start another hold
  pointer_ = e.pointerId;
  heldSeconds_ = 0;
  showProgress();
}

void HoldToConfirm::onPointerUp(const engine::PointerEvent& e) {
  // Lifting another finger leaves the hold running.
  if (e.pointerId == pointer_) release();
}

void HoldToConfirm::update() {
  if (!holding()) return;
  heldSeconds_ += world().clock().deltaTime;
  showProgress();
  if (heldSeconds_ < holdSeconds) return;
  // Releasing first means the handler finds the button idle and the next update cannot raise
  // onHeld again.
  release();
  if (auto held = onHeld) held();  // a copy: the handler may replace it
}

void HoldToConfirm::release() {
  pointer_ = kNoPointer;
  heldSeconds_ = 0;
  showProgress();
}

void HoldToConfirm::showProgress() {
  if (ring) ring->fillAmount = progress();
}

}  // namespace game
