/*
 * Polls the number of connected pads each frame and matches the badge to it; a missing input
 * service counts as no pad.
 */
#include "play/pad_button_badge.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"

namespace game {

void PadButtonBadge::update() {
  engine::GameObject* b = badge.get();
  if (!b) return;
  const auto* input = world().findService<engine::Input>();
  const bool shown = input && input->padsConnected() > 0;
  if (b->activeSelf() != shown) b->setActive(shown);
}

}  // namespace game
