/*
 * Emits, moves, ages and retires sprite particles in a fixed pool, and reads their settings from
 * JSON. The first alive_ slots of the pool are the live particles; spawn() appends at that
 * boundary and simulate() shrinks it. Each frame update() passes the frame time to simulate(),
 * which first moves the existing particles, then fires bursts and rate emission through emit(),
 * and last checks whether a run has finished. play() and stop() only set the state that simulate()
 * reads. The JSON functions build a definition and touch no running system.
 */
#include "engine/animation/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
// A world without a ParticleAmount counts as full share. The clamp keeps a stored value outside 0
// to 1 from adding particles or making the emission debt negative.
float particleShare(const World& world) {
  const ParticleAmount* amount = world.findLocal<ParticleAmount>();
  return amount ? std::clamp(amount->share, 0.0f, 1.0f) : 1.0f;
}
}  // namespace

// Keeps two rules that spawn() relies on: the pool holds exactly maxParticles slots, and there is
// at least one colour to pick. A negative maximum becomes 0 before the cast to size_t, where it
// would turn into a huge size. Play state and cycle time are left as they are.
void ParticleSystem::setDef(ParticleSystemDef def) {
  def_ = std::move(def);
  def_.maxParticles = std::max(0, def_.maxParticles);
  if (def_.colors.empty()) def_.colors.push_back(Color::white());
  pool_.assign(size_t(def_.maxParticles), {});
  alive_ = 0;
  if (def_.seed != 0) setSeed(def_.seed);
}

void ParticleSystem::setSeed(uint64_t seed) {
  random_.seed(seed);
  seeded_ = true;
}

// Runs on first emission rather than in the constructor, which calls setDef() and needs no world.
// An explicit setSeed() or a non-zero seed in the definition makes this a no-op.
void ParticleSystem::seedIfNeeded() {
  if (seeded_) return;
  // Two draws from the world's stream keep a seeded world's effects repeatable.
  const auto hi = uint64_t(world().random().rangeInclusive(0, 0x7fffffff));
  const auto lo = uint64_t(world().random().rangeInclusive(0, 0x7fffffff));
  // The high draw is shifted by 31 bits, the width of the low one, so the two do not overlap.
  setSeed((hi << 31) ^ lo ^ 0x9e3779b97f4a7c15ull);
}

// Live particles from an earlier run stay in the pool, and the random stream continues instead of
// restarting.
void ParticleSystem::play() {
  if (emitting_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  emitDebt_ = 0;
  freshCycle_ = true;
}

// Clearing playing_ as well means the finish check in simulate() does not run for a stopped
// system, so destroyOnFinish has no effect after a stop.
void ParticleSystem::stop(bool clearParticles) {
  emitting_ = false;
  playing_ = false;
  if (clearParticles) clear();
}

void ParticleSystem::clear() { alive_ = 0; }

// Particles that do not fit in the pool are dropped, not postponed. A zero or negative n spawns
// nothing.
void ParticleSystem::emit(int n) {
  seedIfNeeded();
  for (int i = 0; i < n && alive_ < def_.maxParticles; ++i) spawn();
}

Transform::Affine ParticleSystem::drawMatrix() const {
  return def_.space == SimulationSpace::Local ? transform().worldMatrix() : Transform::Affine{};
}

// Requires alive_ < maxParticles, which emit() checks. Slots are reused without being reset, so
// every field of Particle has to be written here.
void ParticleSystem::spawn() {
  Particle& p = pool_[size_t(alive_++)];
  Vec2 offset{};
  switch (def_.shape) {
    case EmitShape::Point: break;
    case EmitShape::Circle: offset = random_.insideUnitCircle() * def_.radius; break;
    case EmitShape::Box:
      offset = {random_.range(-0.5f, 0.5f) * def_.box.x, random_.range(-0.5f, 0.5f) * def_.box.y};
      break;
  }
  // Spread is centred on the direction: 90 with a spread of 30 gives angles from 75 to 105
  // degrees.
  float angle = def_.direction + random_.range(-0.5f, 0.5f) * def_.spread;
  float scale = 1;
  // In world space the object's position, rotation and scale are baked in at birth, since
  // drawMatrix() is then the identity. In local space that matrix applies them at drawing, so
  // adding them here would count them twice.
  if (def_.space == SimulationSpace::World) {
    const Transform& t = transform();
    p.position = t.transformPoint(Vec3(offset, 0));
    p.position.z = t.position().z;
    angle += t.rotation();
    scale = std::fabs(t.lossyScale().x);  // effects inside scaled objects keep their look
  } else {
    p.position = Vec3(offset, 0);
  }
  const float speed = random_.range(def_.speed.min, def_.speed.max) * scale;
  p.velocity = Vec2{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)} * speed;
  // The lower limit keeps age / lifetime in simulate() from dividing by zero.
  p.lifetime = std::max(1e-3f, random_.range(def_.lifetime.min, def_.lifetime.max));
  p.age = 0;
  p.startSize = random_.range(def_.startSize.min, def_.startSize.max) * scale;
  p.size = p.startSize;
  p.rotation = random_.range(def_.startRotation.min, def_.startRotation.max);
  p.rotationSpeed = random_.range(def_.rotationSpeed.min, def_.rotationSpeed.max);
  p.flutterPhase = random_.range(0.0f, 2 * kPi);
  p.startColor = def_.colors[size_t(random_.range(0, int(def_.colors.size())))];
  p.color = p.startColor;
}

void ParticleSystem::simulate(float dt) {
  dt = std::max(0.0f, dt);
  // With drag 0.5 and a step of 0.1 s, velocity is multiplied by 0.95. The floor at 0 stops a
  // large drag or a long step from reversing the motion.
  const float keep = std::max(0.0f, 1 - def_.drag * dt);
  const Color& tint = def_.endTint;
  for (int i = 0; i < alive_;) {
    Particle& p = pool_[size_t(i)];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last live particle fills the gap, and i stays put so that the moved particle is still
      // simulated in this step. This is why the order of particles is not stable.
      p = pool_[size_t(--alive_)];
      continue;
    }
    p.velocity = (p.velocity + def_.gravity * dt) * keep;
    p.position.x += p.velocity.x * dt;
    p.position.y += p.velocity.y * dt;
    if (def_.flutter != 0)
      p.position.x += std::cos(2 * kPi * def_.flutterFrequency * p.age + p.flutterPhase) * def_.flutter * dt;
    p.rotation += p.rotationSpeed * dt;
    const float t = p.age / p.lifetime;
    p.size = p.startSize * lerp(1.0f, def_.endSizeScale, t);
    p.color = {p.startColor.r * lerp(1.0f, tint.r, t), p.startColor.g * lerp(1.0f, tint.g, t),
               p.startColor.b * lerp(1.0f, tint.b, t), p.startColor.a * lerp(1.0f, tint.a, t)};
    ++i;
  }

  if (emitting_) {
    // Bursts fire for times in (from, to], so a start of -1 is what lets a burst at time 0 fire in
    // a new cycle.
    float from = freshCycle_ ? -1.0f : time_;
    float to = time_ + dt;
    freshCycle_ = false;
    float emitSeconds = dt;
    const float d = def_.duration;
    for (int guard = 0; guard < 16; ++guard) {
      for (const auto& b : def_.bursts)
        if (b.time > from && b.time <= std::min(to, d)) emit(burstCount(b.count));
      // A duration of 0 or less has no cycle end, so rate emission then goes on until stop().
      if (to < d || d <= 0) break;
      if (!def_.loop) {
        // Only the part of the step inside the cycle emits by rate: with duration 1, time 0.9 and
        // a step of 0.3, that is 0.1 s.
        emitSeconds = std::max(0.0f, dt - (to - d));
        to = d;
        emitting_ = false;
        break;
      }
      // Looping carries the excess over: time 0.9 plus 0.3 in a 1 s cycle leaves 0.2, and the next
      // pass fires the bursts from 0 up to 0.2.
      to -= d;
      from = -1;
    }
    time_ = to;
    // Whole particles are paid out and the fraction is kept. At rate 10 and steps of 0.016 s the
    // debt grows by 0.16, so the first particle comes on the seventh step and 0.12 remains.
    emitDebt_ += def_.rate * particleShare(world()) * emitSeconds;
    const int n = int(emitDebt_);
    emitDebt_ -= float(n);
    emit(n);
  }

  // Emission ends before the last particles die, so the finish is tested on every step until the
  // pool is empty.
  if (playing_ && !emitting_ && alive_ == 0) {
    playing_ = false;
    if (def_.destroyOnFinish) world().destroy(gameObject());
  }
}

int ParticleSystem::burstCount(int count) {
  const float share = particleShare(world());
  if (count <= 0 || share >= 1) return count;
  // Ten particles at a share of 0.3 become 3; three at 0.1 round to 0 and are raised to 1.
  return std::max(1, int(std::lround(float(count) * share)));
}

namespace {
ParticleSystemAwakeHook awakeHook = nullptr;
}

void setParticleSystemAwakeHook(ParticleSystemAwakeHook hook) { awakeHook = hook; }

// The hook is read at this moment, so it must be installed before the systems it should reach
// awake.
void ParticleSystem::awake() {
  if (awakeHook) awakeHook(*this);
}

void ParticleSystem::onEnable() {
  if (def_.playOnAwake) play();
}

void ParticleSystem::update() { simulate(world().clock().deltaTime); }

// --- JSON --------------------------------------------------------------------------------------

namespace {
using nlohmann::json;

// Leaves out untouched on failure, so the caller's default or preset value survives. The order of
// min and max is not checked.
bool readRange(const json& j, FloatRange& out) {
  if (j.is_number()) {
    out = FloatRange(j.get<float>());
    return true;
  }
  if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
  }
  return false;
}

bool readColor(const json& j, Color& out) {
  if (!j.is_string()) return false;
  auto c = Color::fromHex(j.get<std::string>());
  if (c) out = *c;
  return bool(c);
}
}  // namespace

std::optional<ParticleSystemDef> ParticleSystemDef::fromJson(const json& j, const std::string& where,
                                                             const Presets& presets) {
  if (!j.is_object()) {
    log::warning(where + ": particle data must be a JSON object");
    return std::nullopt;
  }
  ParticleSystemDef d;
  // The preset must be applied first because it replaces the whole definition, including members
  // already read.
  if (j.contains("preset")) {
    auto p = j["preset"].is_string() && presets ? presets(j["preset"].get<std::string>()) : std::nullopt;
    if (p) d = *p;
    else
      log::warning(where + ": unknown preset " + j["preset"].dump());
  }
  auto bad = [&](const char* key) { log::warning(where + ": bad \"" + key + "\""); };
  auto number = [&](const char* key, float& out) {
    // Membership is tested before indexing because operator[] on a const json object requires the
    // key to exist.
    if (!j.contains(key)) return;
    if (j[key].is_number()) out = j[key].get<float>();
    else
      bad(key);
  };
  auto flag = [&](const char* key, bool& out) {
    if (!j.contains(key)) return;
    if (j[key].is_boolean()) out = j[key].get<bool>();
    else
      bad(key);
  };
  auto range = [&](const char* key, FloatRange& out) {
    if (j.contains(key) && !readRange(j[key], out)) bad(key);
  };
  auto vec2 = [&](const char* key, Vec2& out) {
    if (!j.contains(key)) return;
    const json& v = j[key];
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
      out = {v[0].get<float>(), v[1].get<float>()};
    else
      bad(key);
  };
  if (j.contains("sprite")) {
    if (j["sprite"].is_string()) d.sprite = j["sprite"].get<std::string>();
    else
      bad("sprite");
  }
  if (j.contains("maxParticles")) {
    if (j["maxParticles"].is_number_integer()) d.maxParticles = j["maxParticles"].get<int>();
    else
      bad("maxParticles");
  }
  number("duration", d.duration);
  flag("loop", d.loop);
  flag("playOnAwake", d.playOnAwake);
  flag("destroyOnFinish", d.destroyOnFinish);
  number("rate", d.rate);
  if (j.contains("bursts")) {
    if (!j["bursts"].is_array()) bad("bursts");
    else {
      // A valid array replaces the preset's bursts instead of adding to them, so an empty array
      // removes them. Bad entries are logged and skipped one by one.
      d.bursts.clear();
      for (const auto& b : j["bursts"]) {
        if (b.is_object() && b.contains("t") && b["t"].is_number() && b.contains("count") &&
            b["count"].is_number_integer())
          d.bursts.push_back({b["t"].get<float>(), b["count"].get<int>()});
        else
          bad("bursts");
      }
    }
  }
  range("lifetime", d.lifetime);
  range("speed", d.speed);
  number("direction", d.direction);
  number("spread", d.spread);
  vec2("gravity", d.gravity);
  number("drag", d.drag);
  number("flutter", d.flutter);
  number("flutterFrequency", d.flutterFrequency);
  range("startSize", d.startSize);
  number("endSizeScale", d.endSizeScale);
  range("startRotation", d.startRotation);
  range("rotationSpeed", d.rotationSpeed);
  if (j.contains("colors")) {
    std::vector<Color> colors;
    if (j["colors"].is_array())
      for (const auto& c : j["colors"]) {
        Color col;
        if (readColor(c, col)) colors.push_back(col);
        else
          bad("colors");
      }
    else
      bad("colors");
    // If no colour could be read, the previous list stays.
    if (!colors.empty()) d.colors = std::move(colors);
  }
  if (j.contains("endTint") && !readColor(j["endTint"], d.endTint)) bad("endTint");
  if (j.contains("shape")) {
    const json& s = j["shape"];
    // Comparing a json value of another type with a string is simply false, so a non-string shape
    // ends up in the bad branch.
    if (s == "point") d.shape = EmitShape::Point;
    else if (s == "circle")
      d.shape = EmitShape::Circle;
    else if (s == "box")
      d.shape = EmitShape::Box;
    else
      bad("shape");
  }
  number("radius", d.radius);
  vec2("box", d.box);
  if (j.contains("space")) {
    if (j["space"] == "world") d.space = SimulationSpace::World;
    else if (j["space"] == "local")
      d.space = SimulationSpace::Local;
    else
      bad("space");
  }
  if (j.contains("seed")) {
    // The parser stores negative integers as signed, so they are reported as bad here.
    if (j["seed"].is_number_unsigned()) d.seed = j["seed"].get<uint64_t>();
    else
      bad("seed");
  }
  return d;
}

std::optional<ParticleSystemDef> ParticleSystemDef::fromJsonText(std::string_view text, const std::string& where,
                                                                 const Presets& presets) {
  // With exceptions turned off, a syntax error comes back as a discarded value.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    log::warning(where + ": not valid JSON");
    return std::nullopt;
  }
  return fromJson(j, where, presets);
}

}  // namespace engine
