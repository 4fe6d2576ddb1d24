// The grown-ups' gate on screen, shared by both forms: a dimming background and, above it, the
// gate panel (640 x 820 px, centred) with the headline, the sum, the pressed digit, ten digit
// keys and a close button. Canvas pixels of the 720 x 1280 screen, y down.
#pragma once

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace game::MarrowbyUtils {
class MBGateView;
}

namespace scenes {

/// The scene gate "ParentalGate", filling `parent` (a full-screen element); starts hidden.
game::MarrowbyUtils::MBGateView& buildSceneGate(engine::World& world, engine::GameObject& parent);

/// Registers the object template "GateCanvas": the panel with an MBGate that asks its sum when
/// it starts. Made under a full-screen element it fills it; without a parent it is a canvas of
/// its own above every other.
void registerGateTemplate(engine::World& world);

}  // namespace scenes
