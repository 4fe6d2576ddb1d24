// The frame loop's own costs: an empty headless frame of the full app, and a frame with 1,000
// routines waiting on game time.
#include <benchmark/benchmark.h>

#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace {

class Waiter : public engine::Component {
 public:
  void start() override { startRoutine(wait()); }
  engine::Routine wait() {
    for (;;) co_await engine::WaitSeconds{1000};
  }
};

void BM_EmptyHeadlessFrame(benchmark::State& state) {
  engine::log::setQuiet(true);
  engine::AppConfig config;
  config.headless = true;
  config.noDataFolder = true;
  engine::App app(config);
  for (auto _ : state) app.frame();
}
BENCHMARK(BM_EmptyHeadlessFrame);

void BM_ThousandWaitingRoutines(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 1000; ++i) world.createObject("waiter").addComponent<Waiter>();
  world.step(1.0f / 60);
  for (auto _ : state) world.step(1.0f / 60);
}
BENCHMARK(BM_ThousandWaitingRoutines);

// The bare world without routines, to show what the routines themselves add.
void BM_ThousandIdleObjects(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 1000; ++i) world.createObject("idle").addComponent<engine::Component>();
  world.step(1.0f / 60);
  for (auto _ : state) world.step(1.0f / 60);
}
BENCHMARK(BM_ThousandIdleObjects);

}  // namespace

BENCHMARK_MAIN();
