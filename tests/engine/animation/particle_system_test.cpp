/*
 * Checks how particles are emitted, capped, aged and placed. The tests start from a definition
 * that emits nothing by itself, switch on the one feature they need, and then drive the system by
 * hand with simulate instead of stepping the world. A final test covers loading a definition from
 * JSON on top of a named preset.
 */
#include "engine/animation/particle_system.hpp"

#include <gtest/gtest.h>

#include "engine/scene/world.hpp"
#include "support/seeded_world.hpp"

using namespace engine;
using testing_support::seeded;

namespace {

// With no rate, no automatic start, a fixed 1 s lifetime and a fixed seed, particle counts depend
// only on what a test adds.
ParticleSystemDef quiet() {
  ParticleSystemDef d;
  d.rate = 0;
  d.playOnAwake = false;
  d.maxParticles = 50;
  d.lifetime = {1, 1};
  d.seed = 42;
  return d;
}

struct ParticleTest : ::testing::Test {
  World world{seeded(3)};
  GameObject& object = world.createObject("fx");
  // Each call adds another system to the same object, so a test must use the reference it gets
  // back.
  ParticleSystem& make(ParticleSystemDef d) { return object.addComponent<ParticleSystem>(std::move(d)); }
};

TEST_F(ParticleTest, BurstEmitsUpToTheCap) {
  struct Case {
    int emit;
    int alive;
  };
  for (const Case& c : {Case{0, 0}, Case{5, 5}, Case{50, 50}, Case{500, 50}}) {
    auto& ps = make(quiet());
    ps.emit(c.emit);
    EXPECT_EQ(ps.aliveCount(), c.alive) << c.emit;
    EXPECT_EQ(ps.particles().size(), size_t(c.alive));
  }
}

// At 0.9 s of a 1 s lifetime all are alive but nearly faded out; at 1.1 s none are left.
TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetime) {
  auto& ps = make(quiet());
  ps.emit(10);
  ps.simulate(0.9f);
  EXPECT_EQ(ps.aliveCount(), 10);
  EXPECT_LT(ps.particles()[0].color.a, 0.2f);  // fading towards the end tint
  ps.simulate(0.2f);
  EXPECT_EQ(ps.aliveCount(), 0);
}

// One second at this rate asks for 1000 particles, and the 5 s lifetime means none dies to free a
// place, so the count must stop at the cap.
TEST_F(ParticleTest, RateIsCappedByMaxParticles) {
  auto d = quiet();
  d.rate = 1000;
  d.maxParticles = 30;
  d.lifetime = {5, 5};
  auto& ps = make(d);
  ps.play();
  for (int i = 0; i < 10; ++i) ps.simulate(0.1f);
  EXPECT_EQ(ps.aliveCount(), 30);
}

// isPlaying tells whether the system still emits, isAlive whether anything is left to show. Even
// the youngest particle is over 1 s old after the last step, beyond its lifetime.
TEST_F(ParticleTest, StopEndsEmissionButLiveParticlesFinish) {
  auto d = quiet();
  d.rate = 100;
  auto& ps = make(d);
  ps.play();
  ps.simulate(0.5f);
  const int alive = ps.aliveCount();
  EXPECT_GT(alive, 0);
  ps.stop();
  EXPECT_FALSE(ps.isPlaying());
  ps.simulate(0.1f);
  EXPECT_EQ(ps.aliveCount(), alive);
  EXPECT_TRUE(ps.isAlive());
  ps.simulate(1.0f);
  EXPECT_EQ(ps.aliveCount(), 0);
  EXPECT_FALSE(ps.isAlive());
}

// The long lifetime keeps all particles, so the count is a running total: 3 at the start, then 2
// at 0.5 s and 3 at 1 s make 8.
TEST_F(ParticleTest, BurstsFireEachCycleOfALoop) {
  auto d = quiet();
  d.bursts = {{0, 3}, {0.5f, 2}};
  d.duration = 1;
  d.lifetime = {10, 10};
  auto& ps = make(d);
  ps.play();
  ps.simulate(0.01f);
  EXPECT_EQ(ps.aliveCount(), 3);
  ps.simulate(1.0f);  // 1.01 s: the mid burst and the next cycle's start
  EXPECT_EQ(ps.aliveCount(), 8);
}

// A world that asks for fewer particles gets its share of every rate and burst, and a burst never
// less than one particle, so an effect is still seen.
TEST_F(ParticleTest, TheWorldsParticleAmountScalesRatesAndBursts) {
  struct Case {
    float share;
    int fromBursts;  // bursts of 20 and 1
    int fromRate;    // 100 a second for 0.5 s
  };
  // At 0.35 the bursts give 20 * 0.35 = 7 and a raised minimum of 1, together 8, and the rate
  // gives 100 * 0.35 * 0.5 = 17.5. At 0.01 both bursts are raised to 1. A share of 3 counts as 1,
  // so it cannot add particles.
  for (const Case c : {Case{1, 21, 50}, Case{0.35f, 8, 17}, Case{0.01f, 2, 0}, Case{3, 21, 50}}) {
    SCOPED_TRACE(c.share);
    world.local<ParticleAmount>().share = c.share;
    auto d = quiet();
    d.bursts = {{0, 20}, {0, 1}};
    d.lifetime = {10, 10};
    d.maxParticles = 200;
    auto& bursts = make(d);
    bursts.play();
    bursts.simulate(0.01f);
    EXPECT_EQ(bursts.aliveCount(), c.fromBursts);
    // make took a copy of the definition, so changing it here does not touch the burst system.
    d.bursts.clear();
    d.rate = 100;
    auto& rate = make(d);
    rate.play();
    for (int i = 0; i < 5; ++i) rate.simulate(0.1f);
    EXPECT_NEAR(rate.aliveCount(), c.fromRate, 1);
  }
}

// The particle has no speed and no time passes, so only the object's move can shift it. drawMatrix
// must bring both kinds into world coordinates: 0 for the one left behind, 3 for the one that
// follows.
TEST_F(ParticleTest, WorldSpaceParticlesStayBehindLocalOnesFollow) {
  for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
    auto d = quiet();
    d.speed = {0, 0};
    d.space = space;
    object.transform().setPosition({0, 0, 0});
    auto& ps = make(d);
    ps.emit(1);
    object.transform().setPosition({3, 0, 0});
    const Vec3 drawn = ps.drawMatrix().apply(ps.particles()[0].position);
    EXPECT_FLOAT_EQ(drawn.x, space == SimulationSpace::World ? 0.0f : 3.0f);
  }
}

// The preset is the base and the keys beside it override single values, so the cap and sprite come
// from "big" and the rate from the JSON.
TEST(ParticleDef, JsonPresetComesFromTheCallersLookup) {
  ParticleSystemDef big;
  big.maxParticles = 7;
  big.sprite = "art/big";
  auto lookup = [&](std::string_view name) -> std::optional<ParticleSystemDef> {
    if (name == "big") return big;
    return std::nullopt;
  };
  auto d = ParticleSystemDef::fromJsonText(R"({ "preset": "big", "rate": 3 })", "particles", lookup);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->maxParticles, 7);
  EXPECT_EQ(d->sprite, "art/big");
  EXPECT_FLOAT_EQ(d->rate, 3);
  auto unknown = ParticleSystemDef::fromJsonText(R"({ "preset": "big" })");  // no lookup: the defaults
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->maxParticles, ParticleSystemDef{}.maxParticles);
  EXPECT_TRUE(unknown->sprite.empty());
}

}  // namespace
