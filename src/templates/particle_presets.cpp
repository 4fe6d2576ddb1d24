/*
 * Fills in particle definitions for the stock effects and looks them up by name. The functions
 * start from a default ParticleSystemDef and set only what differs, so a changed engine default
 * reaches the effects that leave that field alone. One-shot effects get their particles from a
 * burst at time 0, and looping ones from a steady rate. Raising a rate, burst or lifetime means
 * checking maxParticles too, as the cap has to hold the particles alive together.
 */
#include "templates/particle_presets.hpp"

namespace scenes::particles {

using engine::Color;
using engine::EmitShape;
using engine::ParticleSystemDef;
using engine::SimulationSpace;

namespace {
// A colour text that cannot be read becomes white, so a typing mistake shows on screen instead of
// reading an empty optional.
Color hex(std::string_view h) { return Color::fromHex(h).value_or(Color::white()); }
}  // namespace

// With rate 0 the burst of 12 is the whole effect; the longest-lived crumb ends at 0.8 s, within
// the 1 s duration, and the emitter then removes itself.
ParticleSystemDef dirtPuff() {
  ParticleSystemDef d;
  d.sprite = "art/overlays/dirt_1";
  d.maxParticles = 24;
  d.duration = 1;
  d.loop = false;
  d.destroyOnFinish = true;
  d.rate = 0;
  d.bursts = {{0, 12}};
  d.lifetime = {0.4f, 0.8f};
  d.speed = {1.5f, 3.0f};
  d.direction = 90;
  d.spread = 140;
  d.gravity = {0, -6};
  d.drag = 0.5f;
  d.startSize = {0.25f, 0.45f};
  d.endSizeScale = 0.4f;
  d.startRotation = {0, 360};
  d.rotationSpeed = {-90, 90};
  d.colors = {hex("#8b5a2b"), hex("#6e4420"), hex("#a0703c")};
  d.shape = EmitShape::Circle;
  d.radius = 0.2f;
  return d;
}

// The burst of 80 plus 30 per second for 2 s makes 140 flakes, under the cap of 160. A flake born
// at the very end can live 3.5 s more, so the shower may last about 5.5 s. The end tint has alpha
// 0, so flakes fade out instead of popping away.
ParticleSystemDef confetti() {
  ParticleSystemDef d;
  d.sprite = "art/overlays/confetti_1";
  d.maxParticles = 160;
  d.duration = 2;
  d.loop = false;
  d.rate = 30;
  d.bursts = {{0, 80}};
  d.lifetime = {2.0f, 3.5f};
  d.speed = {4.0f, 8.0f};
  d.direction = 90;
  d.spread = 70;
  d.gravity = {0, -4};
  d.drag = 1.5f;
  d.flutter = 1.2f;
  d.flutterFrequency = 1.5f;
  d.startSize = {0.15f, 0.3f};
  d.startRotation = {0, 360};
  d.rotationSpeed = {-360, 360};
  d.colors = {hex("#e53935"), hex("#fdd835"), hex("#43a047"), hex("#1e88e5"),
              hex("#ec407a"), hex("#fb8c00"), hex("#8e24aa")};
  d.endTint = {1, 1, 1, 0};
  d.shape = EmitShape::Box;
  d.box = {6, 0.5f};
  return d;
}

// At 3 per second and at most 1.6 s of life, about 5 halos overlap, which keeps the glow unbroken
// and below the cap of 8.
ParticleSystemDef glow() {
  ParticleSystemDef d;
  d.sprite = "art/overlays/glow";
  d.maxParticles = 8;
  d.duration = 1;
  d.loop = true;
  d.rate = 3;
  d.lifetime = {1.2f, 1.6f};
  d.speed = {0, 0.1f};
  d.spread = 360;
  d.startSize = {1.5f, 1.8f};
  d.endSizeScale = 1.6f;
  d.rotationSpeed = {-15, 15};
  d.colors = {hex("#fff3a0").withAlpha(0.6f)};
  d.space = SimulationSpace::Local;
  return d;
}

// One letter about every 1.25 s, living up to 3 s, leaves two or three in view at a time.
ParticleSystemDef sleepZ() {
  ParticleSystemDef d;
  d.sprite = "art/overlays/sleep_z";
  d.maxParticles = 6;
  d.duration = 1;
  d.loop = true;
  d.rate = 0.8f;
  d.lifetime = {2.5f, 3.0f};
  d.speed = {0.4f, 0.6f};
  d.direction = 80;
  d.spread = 20;
  d.flutter = 0.3f;
  d.flutterFrequency = 0.5f;
  d.startSize = {0.3f, 0.35f};
  d.endSizeScale = 1.6f;
  d.startRotation = {-10, 10};
  d.rotationSpeed = {-20, 20};
  d.colors = {hex("#e8f0ff")};
  d.space = SimulationSpace::Local;
  return d;
}

// All 16 drops leave at once and fall twice as hard as the dirt crumbs (-12 against -6), which
// makes the mud look heavy.
ParticleSystemDef mudSplat() {
  ParticleSystemDef d;
  d.sprite = "art/overlays/mud_blob";
  d.maxParticles = 20;
  d.duration = 1;
  d.loop = false;
  d.destroyOnFinish = true;
  d.rate = 0;
  d.bursts = {{0, 16}};
  d.lifetime = {0.5f, 0.9f};
  d.speed = {2.0f, 5.0f};
  d.direction = 90;
  d.spread = 180;
  d.gravity = {0, -12};
  d.startSize = {0.2f, 0.5f};
  d.endSizeScale = 0.6f;
  d.startRotation = {0, 360};
  d.colors = {hex("#5c3a1e"), hex("#4a2e17")};
  d.endTint = {1, 1, 1, 0.2f};
  d.shape = EmitShape::Circle;
  d.radius = 0.15f;
  return d;
}

}  // namespace scenes::particles

namespace scenes {

// Names must match exactly, case included. A new preset needs a line here as well as its function,
// or JSON cannot reach it.
std::optional<engine::ParticleSystemDef> particlePreset(std::string_view name) {
  if (name == "dirt_puff") return particles::dirtPuff();
  if (name == "confetti") return particles::confetti();
  if (name == "glow") return particles::glow();
  if (name == "sleep_z") return particles::sleepZ();
  if (name == "mud_splat") return particles::mudSplat();
  return std::nullopt;
}

}  // namespace scenes
