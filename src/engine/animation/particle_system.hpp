// Simple sprite particles: emitted by rate and bursts from a point, circle or box, moved by
// speed, gravity, drag and flutter, sized, tinted and spun over their life. This module only
// simulates; the drawing module reads particles() and draws `sprite()` at each one, through
// drawMatrix() (the object's matrix in local space, identity in world space).
// The pool is allocated when the definition is set; updates allocate nothing.
//
// JSON format (seconds, world units, degrees; every member optional, "preset" first fills in a
// definition that the caller's preset lookup gives for that name, and the other members
// override it):
//   { "preset": "dirt_puff", "sprite": "art/overlays/dirt", "maxParticles": 24,
//     "duration": 1, "loop": false, "playOnAwake": true, "destroyOnFinish": true,
//     "rate": 0, "bursts": [ { "t": 0, "count": 12 } ],
//     "lifetime": [0.4, 0.8], "speed": [1.5, 3], "direction": 90, "spread": 140,
//     "gravity": [0, -6], "drag": 0.5, "flutter": 0, "flutterFrequency": 1,
//     "startSize": [0.25, 0.45], "endSizeScale": 0.4,
//     "startRotation": [0, 360], "rotationSpeed": [-90, 90],
//     "colors": ["#8b5a2b", "#6e4420"], "endTint": "#ffffff00",
//     "shape": "circle", "radius": 0.2, "box": [1, 0.2], "space": "world", "seed": 0 }
// A range is [min, max] or one number.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/random/random.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

struct FloatRange {
  float min = 0, max = 0;
  constexpr FloatRange() = default;
  constexpr FloatRange(float v) : min(v), max(v) {}  // NOLINT: a fixed value reads naturally
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

enum class EmitShape : uint8_t { Point, Circle, Box };
enum class SimulationSpace : uint8_t {
  World,  ///< particles stay where they were emitted when the object moves
  Local,  ///< particles move with the object; positions are in its local space
};

struct ParticleBurst {
  float time = 0;  ///< seconds into the cycle
  int count = 10;
};

struct ParticleSystemDef {
  std::string sprite;  ///< resource path of the sprite each particle shows; empty: nothing is drawn
  int maxParticles = 100;
  float duration = 1;  ///< seconds of one emission cycle
  bool loop = true;
  bool playOnAwake = true;
  bool destroyOnFinish = false;  ///< destroy the object once a non-looping run has finished
  float rate = 10;               ///< particles per second while emitting
  std::vector<ParticleBurst> bursts;
  FloatRange lifetime{1, 1};                  ///< seconds
  FloatRange speed{1, 2};                     ///< world units per second at emission
  float direction = 90;                       ///< degrees, 0 = +x, 90 = up, in the object's frame
  float spread = 30;                          ///< full cone angle around the direction, degrees
  Vec2 gravity{};                             ///< world units per second², in the simulation space
  float drag = 0;                             ///< fraction of speed lost per second
  float flutter = 0;                          ///< sideways sway, world units per second (confetti, "z"s)
  float flutterFrequency = 1;                 ///< sways per second
  FloatRange startSize{0.5f, 0.5f};           ///< world units (the sprite's width)
  float endSizeScale = 1;                     ///< size at the end of life as a factor of the start size
  FloatRange startRotation{0, 0};             ///< degrees
  FloatRange rotationSpeed{0, 0};             ///< degrees per second
  std::vector<Color> colors{Color::white()};  ///< one is drawn per particle
  Color endTint{1, 1, 1, 0};                  ///< colour at the end of life = start colour × endTint
  EmitShape shape = EmitShape::Point;
  float radius = 0.5f;  ///< circle shape, world units
  Vec2 box{1, 1};       ///< box shape: full width and height, world units
  SimulationSpace space = SimulationSpace::World;
  uint64_t seed = 0;  ///< 0: drawn from the world's random numbers

  /// Named definitions for the "preset" member; nothing for an unknown name.
  using Presets = std::function<std::optional<ParticleSystemDef>(std::string_view name)>;

  /// Parses the format above; bad members and unknown presets are logged and keep their value.
  /// Nothing when `j` is not an object.
  static std::optional<ParticleSystemDef> fromJson(const nlohmann::json& j, const std::string& where = "particles",
                                                   const Presets& presets = {});
  static std::optional<ParticleSystemDef> fromJsonText(std::string_view text, const std::string& where = "particles",
                                                       const Presets& presets = {});
};

struct Particle {
  Vec3 position;                ///< in the simulation space; z is the emitter's depth
  Vec2 velocity;                ///< units per second
  float size = 0;               ///< current width, units
  float rotation = 0;           ///< degrees
  Color color;                  ///< current colour, alpha included
  float age = 0, lifetime = 1;  ///< seconds
  // Start values the life curves scale from.
  float startSize = 0;
  float rotationSpeed = 0;
  float flutterPhase = 0;
  Color startColor;
};

/// The share of particles every system of a world emits, 0 to 1 (`World::local<ParticleAmount>()`):
/// rates are scaled by it, and bursts too, keeping at least one particle of a burst so that an
/// effect is still seen. A game's calmer setting lowers it; 1 by default.
struct ParticleAmount {
  float share = 1;
};

class ParticleSystem : public Component {
 public:
  ParticleSystem() { setDef({}); }
  explicit ParticleSystem(ParticleSystemDef def) { setDef(std::move(def)); }

  /// Replaces the definition; clears live particles and resizes the pool.
  void setDef(ParticleSystemDef def);
  const ParticleSystemDef& def() const { return def_; }
  const std::string& sprite() const { return def_.sprite; }
  SimulationSpace space() const { return def_.space; }

  /// Starts emission from the start of a cycle; nothing while already emitting.
  void play();
  /// Stops emitting; live particles finish their lives unless `clear`.
  void stop(bool clear = false);
  void clear();
  /// Emits n particles at once (even while stopped), up to the pool's free room.
  void emit(int n);
  /// Restarts the random stream (tests and replays).
  void setSeed(uint64_t seed);

  /// Emitting, or not yet finished: from play() until stop(), or for a non-looping system
  /// until its cycle is over and its last particle has died.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  /// Playing or still showing particles.
  bool isAlive() const { return playing_ || alive_ > 0; }
  int aliveCount() const { return alive_; }
  /// Seconds into the current cycle.
  float time() const { return time_; }

  /// Live particles, in no particular order (valid until the next update).
  std::span<const Particle> particles() const { return {pool_.data(), size_t(alive_)}; }
  /// Maps particle positions to world space.
  Transform::Affine drawMatrix() const;

  /// Simulates `seconds` of game time; update() calls it with the frame's game time.
  void simulate(float seconds);

  /// With playOnAwake, every activation plays, so showing an effect object starts it.
  void awake() override;
  void onEnable() override;
  void update() override;

 private:
  void spawn();
  void seedIfNeeded();
  /// `count` particles of a burst at the world's ParticleAmount.
  int burstCount(int count);

  ParticleSystemDef def_;
  std::vector<Particle> pool_;  // the first alive_ are live
  int alive_ = 0;
  float time_ = 0;
  float emitDebt_ = 0;  // fractional particles owed by the rate
  bool playing_ = false;
  bool emitting_ = false;
  bool seeded_ = false;
  bool freshCycle_ = true;  // bursts at time 0 still to fire
  Random random_;
};

/// Runs when a particle system awakes. The drawing layer is not known here, so the app installs
/// a hook that gives every system its renderer.
using ParticleSystemAwakeHook = void (*)(ParticleSystem& system);
void setParticleSystemAwakeHook(ParticleSystemAwakeHook hook);

}  // namespace engine
