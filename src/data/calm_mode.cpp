/*
 * Picks one of two fixed sets of strengths by the device's calm-mode setting and copies two of
 * them into engine objects held by the world. Of looks the setting up on each call, while what
 * ApplyParticles wrote stays until it runs again.
 */
#include "data/calm_mode.hpp"

#include <algorithm>
#include <array>

#include "data/device_settings.hpp"
#include "engine/animation/particle_system.hpp"
#include "engine/render/ui_focus.hpp"
#include "engine/scene/world.hpp"

namespace game {

const CalmMode CalmMode::kLively{};

const CalmMode CalmMode::kCalm{
    .punch = 0,
    .zoomSeconds = 1.6f,
    .zoomReach = 0.5f,
    .particles = 0.35f,
    .colourLoops = false,
    .effectsVolume = 0.6f,
    .loudEffectsVolume = 0.6f,
};

const CalmMode& CalmMode::Of(engine::World& world) {
  return DeviceSettings::Of(world).calmMode() ? kCalm : kLively;
}

bool CalmMode::IsLoud(std::string_view clip) {
  static constexpr std::array<std::string_view, 5> kLoud = {"sounds/win", "sounds/lose", "sounds/yeah",
                                                            "sounds/confetti", "sounds/brick_fail"};
  // The whole name has to match: "sounds/win" is loud, "sounds/win2" is not.
  return std::find(kLoud.begin(), kLoud.end(), clip) != kLoud.end();
}

void CalmMode::ApplyParticles(engine::World& world) {
  world.local<engine::ParticleAmount>().share = Of(world).particles;
  world.local<engine::FocusRingStyle>().pulse = Of(world).colourLoops;
}

}  // namespace game
