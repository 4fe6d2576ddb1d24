// A button that has to be held: while one finger (or the mouse) holds it down, its ring fills
// over `holdSeconds`; letting go sooner empties the ring again. When the ring is full it raises
// onHeld once and empties; a new hold starts from nothing. A tap, however often repeated, never
// gets there.
#pragma once

#include <functional>

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class UiImage;
}

namespace game {

class HoldToConfirm : public engine::Component {
 public:
  static constexpr float kHoldSeconds = 3;

  float holdSeconds = kHoldSeconds;
  engine::Ref<engine::UiImage> ring;  ///< filled (fillAmount 0..1) as the hold goes on
  std::function<void()> onHeld;       ///< the ring is full

  /// 0 (not held) .. 1 (full).
  float progress() const;
  bool holding() const { return pointer_ != kNoPointer; }

  void start() override { showProgress(); }
  void update() override;
  void onPointerDown(const engine::PointerEvent& e) override;
  void onPointerUp(const engine::PointerEvent& e) override;
  /// Hidden while held: the hold ends (the finger is not on anything there).
  void onDisable() override { release(); }

 private:
  static constexpr int kNoPointer = -1000;
  void release();
  void showProgress();
  int pointer_ = kNoPointer;
  float heldSeconds_ = 0;
};

}  // namespace game
