// The game's particle presets: effects that repeat by seed and finish by themselves, and the
// "preset" member of the particle JSON that brick templates use.
#include "templates/particle_presets.hpp"

#include <gtest/gtest.h>

#include "engine/scene/world.hpp"
#include "support/seeded_world.hpp"

using namespace engine;
using scenes::particlePreset;
using testing_support::seeded;
namespace particles = scenes::particles;

namespace {

struct ParticleTest : ::testing::Test {
  World world{seeded(3)};
  GameObject& object = world.createObject("fx");
  // Each call adds another system to the same object, so a test may hold several at once.
  ParticleSystem& make(ParticleSystemDef d) { return object.addComponent<ParticleSystem>(std::move(d)); }
};

TEST_F(ParticleTest, SameSeedSameParticles) {
  auto run = [&](uint64_t seed) {
    auto d = particles::confetti();
    d.seed = seed;
    // Starting by hand ensures that nothing runs before play(), and simulate() then advances this
    // system alone, for 20 steps or a third of a second.
    d.playOnAwake = false;
    auto& ps = make(d);
    ps.play();
    for (int i = 0; i < 20; ++i) ps.simulate(1 / 60.0f);
    std::vector<float> xs;
    for (const Particle& p : ps.particles()) xs.push_back(p.position.x);
    return xs;
  };
  const auto a = run(7);
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, run(7));
  // Without this check the equality above would also pass if the seed were ignored.
  EXPECT_NE(a, run(8));
}

TEST_F(ParticleTest, AOneShotEffectFinishesAndRemovesItself) {
  auto& ps = make(particles::dirtPuff());  // plays when it becomes active
  EXPECT_TRUE(ps.isPlaying());
  world.step(0.02f);
  EXPECT_EQ(ps.aliveCount(), 12);
  // Follows the object past its destruction, so the loop can end early; 120 steps of 0.02 give it
  // 2.4 seconds at most.
  Ref<GameObject> ref = object;
  for (int i = 0; i < 120 && ref; ++i) world.step(0.02f);
  EXPECT_FALSE(ref);
}

TEST(ParticleDef, JsonStartsFromAPresetAndOverrides) {
  // The sprite is not named here, so it must come from the preset, while the named members replace
  // the preset's values. A plain lifetime of 2 also sets the range's max to 2.
  auto d = ParticleSystemDef::fromJsonText(R"({ "preset": "dirt_puff", "maxParticles": 5, "colors": ["#ff0000"],
                                                 "shape": "box", "lifetime": 2 })",
                                           "particles", particlePreset);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->sprite, "art/overlays/dirt_1");
  EXPECT_EQ(d->maxParticles, 5);
  EXPECT_EQ(d->colors.size(), 1u);
  EXPECT_EQ(d->shape, EmitShape::Box);
  EXPECT_FLOAT_EQ(d->lifetime.max, 2);
  for (const char* name : {"dirt_puff", "confetti", "glow", "sleep_z", "mud_splat"})
    EXPECT_TRUE(particlePreset(name)) << name;
}

}  // namespace
