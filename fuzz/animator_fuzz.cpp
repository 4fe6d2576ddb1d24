// Animator state machines: states, parameters and transitions.
#include "engine/animation/animator_controller.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::AnimatorController::fromJsonText(fuzz::text(data, size), "fuzz");
  return 0;
}
