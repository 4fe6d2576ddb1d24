// Engine modules (physics, tweens, audio, rendering, input) plug into the world as services:
// they are found by type and called at fixed points of the frame.
#pragma once

#include <cstddef>

namespace engine {

class Service {
 public:
  virtual ~Service() = default;
  /// Before the physics steps of a frame (input is read here).
  virtual void beginFrame() {}
  /// After every component's fixedUpdate, once per physics step (the physics world steps here).
  virtual void fixedStep(float /*dt*/) {}
  /// After every component's update and the routines of the frame (tweens run here).
  virtual void frameUpdate() {}
  /// Draws the frame.
  virtual void render() {}
  /// After end-of-frame routines and destruction.
  virtual void endFrame() {}
};

namespace detail {
size_t nextServiceSlot();
template <class T>
size_t serviceSlot() {
  static const size_t slot = nextServiceSlot();
  return slot;
}
}  // namespace detail

}  // namespace engine
