// Cost of one tween frame: 1,000 position tweens running on 1,000 objects (the budget is
// 0.2 ms a frame). The baseline writes the same positions straight, without the engine.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace {

constexpr int kObjects = 1000;
constexpr float kFrame = 1.0f / 60;

struct Scene {
  engine::World world;
  engine::TweensB& tweens = world.addService(std::make_unique<engine::TweensB>(world));
  std::vector<engine::Transform*> transforms;

  Scene() {
    engine::log::setQuiet(true);
    for (int i = 0; i < kObjects; ++i) transforms.push_back(&world.createObject("mover").transform());
    world.clock().deltaTime = kFrame;
    world.clock().frameCount = 1;
  }
  void startTweens() {
    for (int i = 0; i < kObjects; ++i)
      tweens.move(*transforms[size_t(i)], {float(i % 40), float(i / 40), 0}, 1.0f)
          .setLoops(-1, engine::LoopType::PingPong);
  }
};

// frameUpdate alone: the tween engine's share of a frame.
void BM_TweenFrameUpdate(benchmark::State& state) {
  Scene s;
  s.startTweens();
  for (auto _ : state) {
    s.world.clock().frameCount++;
    s.tweens.frameUpdate();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_TweenFrameUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The same writes without the engine: lerp and setPosition on every object.
void BM_BarePositionWrites(benchmark::State& state) {
  Scene s;
  float k = 0;
  for (auto _ : state) {
    k += 1e-6f;
    for (int i = 0; i < kObjects; ++i) {
      engine::Transform& t = *s.transforms[size_t(i)];
      t.setPosition(engine::lerp(t.position(), engine::Vec3{float(i % 40), float(i / 40), 0}, k));
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_BarePositionWrites)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
