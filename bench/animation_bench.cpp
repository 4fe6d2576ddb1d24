// Animation layer costs per frame: 300 characters of 6 parts playing a looping skeleton
// animation, and 10 particle systems of 200 live particles each. The bare reference writes the
// same 1800 part transforms with a hand-computed pose, so the ratio shows what the keyframe
// runtime adds over just touching the transforms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/animation/particle_system.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "templates/particle_presets.hpp"

using namespace engine;

namespace {

// Both skeleton benchmarks build the same Characters scene, whose skeletons share one idle clip
// from idleData. One advances the skeletons; the other leaves them still after setup and writes
// the collected part transforms directly. The particle benchmark has its own World and counts work
// by live particles instead of a fixed total.
constexpr int kCharacters = 300;
constexpr int kParts = 6;
constexpr float kFrame = 1.0f / 60.0f;
// Order matters: idleData addresses channels by index, and its blink relies on eyes_open being 2
// and eyes_closed 3.
const char* const kPartNames[kParts] = {"body", "head", "eyes_open", "eyes_closed", "arm_l", "arm_r"};

std::shared_ptr<const SkeletonData> idleData() {
  auto d = std::make_shared<SkeletonData>();
  for (const char* name : kPartNames) d->addPart(name, PartPose{});
  auto& idle = d->addAnimation("idle", 1.2f);
  for (int p = 0; p < kParts; ++p) {
    auto& ch = idle.channel(p);
    // The lift grows with the part index: the body (p = 0) peaks at 0.05 and arm_r (p = 5) at 0.3.
    // First and last keys match, so the loop has no jump.
    ch.pose.position.add(0, {0, 0, 0}).add(0.6f, {0, 0.05f * float(p + 1), 0}, Curve::EaseInOut).add(1.2f, {0, 0, 0});
    ch.pose.rotation.add(0, -5).add(0.6f, 5, Curve::EaseInOut).add(1.2f, -5);
    ch.pose.scale.add(0, {1, 1, 1}).add(0.3f, {1.05f, 0.95f, 1}).add(0.6f, {1, 1, 1}).add(1.2f, {1, 1, 1});
  }
  // The two eye tracks mirror each other, so one pair of eyes is replaced by the other from 1.0 to
  // 1.1 s.
  idle.channel(2).visible.add(0, true).add(1.0f, false).add(1.1f, true);
  idle.channel(3).visible.add(0, false).add(1.0f, true).add(1.1f, false);
  d->finish();
  return d;
}

struct Characters {
  World world;
  std::vector<SkeletonAnimation*> skeletons;
  // Non-owning pointers to transforms of objects created in world, six per character in kPartNames
  // order.
  std::vector<Transform*> parts;
  Characters() {
    log::setQuiet(true);
    auto data = idleData();
    for (int c = 0; c < kCharacters; ++c) {
      GameObject& root = world.createObject("character");
      for (const char* name : kPartNames) parts.push_back(&world.createObject(name, &root).transform());
      auto& skel = root.addComponent<SkeletonAnimation>(data);
      skel.setAnimation(0, "idle", true);
      // With a 1.2 s loop the phases repeat every 120 characters: c = 120 starts 1.2 s in, level
      // with c = 0.
      skel.advance(0.01f * float(c));  // out of step, like a real tower
      skeletons.push_back(&skel);
    }
  }
};

void BM_Skeleton300x6(benchmark::State& state) {
  Characters scene;
  for (auto _ : state) {
    for (SkeletonAnimation* s : scene.skeletons) s->advance(kFrame);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCharacters * kParts);
}
BENCHMARK(BM_Skeleton300x6);

void BM_BareTransformWrites300x6(benchmark::State& state) {
  Characters scene;
  float t = 0;
  for (auto _ : state) {
    t += kFrame;
    for (size_t i = 0; i < scene.parts.size(); ++i) {
      // 5.2 radians per second gives a period of about 1.21 s, close to the idle loop's 1.2 s.
      const float u = std::sin(t * 5.2f + float(i));
      scene.parts[i]->setLocalPosition({0, 0.05f * u, 0});
      scene.parts[i]->setLocalRotation(5 * u);
      scene.parts[i]->setLocalScale({1 + 0.05f * u, 1 - 0.05f * u, 1});
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCharacters * kParts);
}
BENCHMARK(BM_BareTransformWrites300x6);

void BM_Particles10x200(benchmark::State& state) {
  log::setQuiet(true);
  World world;
  std::vector<ParticleSystem*> systems;
  for (int i = 0; i < 10; ++i) {
    auto def = scenes::particles::confetti();
    def.maxParticles = 200;
    def.loop = true;
    def.lifetime = {2, 3};
    def.rate = 100;
    def.seed = uint64_t(i + 1);
    auto& ps = world.createObject("fx").addComponent<ParticleSystem>(def);
    // Fills each system up front, so timing doesn't begin with a ramp from empty.
    ps.emit(200);
    systems.push_back(&ps);
  }
  int64_t particlesSimulated = 0;
  for (auto _ : state) {
    for (ParticleSystem* ps : systems) {
      ps->simulate(kFrame);
      // Read after each step, so the reported rate follows the particles actually alive, not an
      // assumed 2000 per frame.
      particlesSimulated += ps->aliveCount();
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(particlesSimulated);
}
BENCHMARK(BM_Particles10x200);

}  // namespace

BENCHMARK_MAIN();
