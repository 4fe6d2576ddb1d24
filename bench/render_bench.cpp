// The game's frame drawing (RenderService over SpriteRenderers: sort, cull, batch) of a tall
// tower against the same calls replayed bare: the geometry that frame sent to SDL (textures,
// blend modes, triangles), recorded once. Both use the headless software renderer at
// 720 × 1280 (second argument 1) or at a tenth of that (0: the fill almost free, so what is
// left is the submit, where the game's own work shows), in the same run; counter "ratio" is
// game / bare per frame (target: at most 1.2).
// The bricks stand in a container under the play area, as in the game, so each one's world
// matrix is built through its parents.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "recorded_calls.hpp"

using namespace engine;

namespace {

const char* kBricks[] = {"brick_red",    "brick_blue",     "brick_yellow",   "brick_green",
                         "brick_orange", "brick_purple",   "brick_pink",     "brick_cyan",
                         "brick_heavy",  "brick_slippery", "brick_sticky",   "brick_stinky",
                         "brick_freeze", "brick_tresor",   "brick_tutorial", "Bricks_Special"};

/// A tower seen whole: rows of slightly tilted bricks, the camera zoomed out to fit them all.
struct Scene {
  World world;
  RenderService* service;
  Scene(int count, bool fullSize) {
    log::setQuiet(true);
    RenderDeviceDef def;
    if (!fullSize) {
      def.width = 72;
      def.height = 128;
    }
    service = &world.addService(std::make_unique<RenderService>(world, RenderDevice::create(def)));
    auto& cam = world.createObject("cam");
    const float height = 0.5f * float(count / 6 + 1);
    cam.transform().setPosition({0, height / 2, -10});
    auto& c = cam.addComponent<Camera>();
    c.orthographicSize = height / 2 + 1;
    auto& playArea = world.createObject("PlayArea");
    playArea.transform().setPosition({0, 0.5f, 0});
    auto& container = world.createObject("Bricks", &playArea);
    for (int i = 0; i < count; ++i) {
      auto& o = world.createObject("brick", &container);
      const int col = i % 6, row = i / 6;
      o.transform().setPosition({-5.5f + 2.2f * float(col), 0.5f * float(row), 0});
      o.transform().setRotation(float((i * 37) % 21 - 10));
      auto& r = o.addComponent<SpriteRenderer>();
      r.setSprite(std::string("art/bricks/") + kBricks[i % 16]);
      r.sortingOrder = i % 3;
    }
    service->render();  // rasterise once, outside the timing
  }
};

void BM_TowerFrame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Scene scene(int(state.range(0)), state.range(1) == 1);
  const std::vector<bench::RecordedCall> recorded = bench::recordCalls(*scene.service->batch(),
                                                                       [&] { scene.service->render(); });
  SDL_Renderer* sdl = scene.service->device()->sdl();
  double gameTime = 0, bareTime = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    scene.service->render();
    const auto t1 = Clock::now();
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 48, 77, 120, 255);
    SDL_RenderClear(sdl);
    bench::replayCalls(sdl, recorded);
    SDL_RenderPresent(sdl);
    const auto t2 = Clock::now();
    gameTime += std::chrono::duration<double>(t1 - t0).count();
    bareTime += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = double(state.iterations());
  state.counters["game_ms"] = gameTime * 1e3 / n;
  state.counters["bare_ms"] = bareTime * 1e3 / n;
  state.counters["ratio"] = bareTime > 0 ? gameTime / bareTime : 0;
  state.counters["drawn"] = scene.service->stats().drawn;
  state.counters["calls"] = double(recorded.size());
}

}  // namespace

BENCHMARK(BM_TowerFrame)
    ->ArgNames({"bricks", "full"})
    ->ArgsProduct({{100, 400, 800, 1600}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
