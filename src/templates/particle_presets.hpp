// The game's stock particle effects, as definitions to hand to a ParticleSystem (or to start a
// JSON definition from, with "preset"). Sizes and speeds are world units for an emitter at
// scale 1; the sprite paths are resources under art/overlays/.
#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/particle_system.hpp"

namespace scenes::particles {

/// Brown crumbs kicked up where a brick lands: one burst, falling back, gone in under a second.
engine::ParticleSystemDef dirtPuff();
/// A celebration shower of many-coloured paper that tumbles and sways as it falls.
engine::ParticleSystemDef confetti();
/// A soft halo that keeps swelling and fading around a won brick (local space, looping).
engine::ParticleSystemDef glow();
/// Sleepy "z"s rising slowly and swaying above a sleeping character (local space, looping).
engine::ParticleSystemDef sleepZ();
/// Dark mud drops flung out where a lump of mud hits.
engine::ParticleSystemDef mudSplat();

}  // namespace scenes::particles

namespace scenes {
/// "dirt_puff", "confetti", "glow", "sleep_z", "mud_splat"; nothing for other names. This is the
/// lookup of the "preset" member of particle JSON (engine::ParticleSystemDef::fromJson).
std::optional<engine::ParticleSystemDef> particlePreset(std::string_view name);
}  // namespace scenes
