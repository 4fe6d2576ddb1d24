#include "app/back_key.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"

namespace game {

bool BackKey::IsDown(const engine::World& world) {
  const auto* input = world.findService<engine::Input>();
  // A press that went down and up between two frames (a quick tap, a phone's back button) was
  // down in this frame too, though it is no longer held at its end.
  return input && (input->backKey() || input->backKeyDown());
}

bool BackKey::WentDown(const engine::World& world) {
  const auto* input = world.findService<engine::Input>();
  return input && input->backKeyDown();
}

bool BackKey::Held(const engine::World& world, bool conditions) {
  if (!IsDown(world) || backButtonPressed || !conditions) return false;
  backButtonPressed = true;
  return true;
}

bool BackKey::Pressed(const engine::World& world, bool conditions, bool useLatch) {
  if (!WentDown(world) || !conditions) return false;
  if (useLatch) {
    if (backButtonPressed) return false;
    backButtonPressed = true;
  }
  return true;
}

}  // namespace game
