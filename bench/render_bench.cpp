// The game's frame drawing (RenderService over SpriteRenderers: sort, cull, batch) against the
// bare minimum: the same brick textures as pre-computed quads handed to SDL_RenderGeometry one
// by one. Both use the headless software renderer at 720 × 1280. The ratio is
// BM_RenderService / BM_BareGeometry at the same brick count (target: at most 1.5).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bare_quads.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

const char* kBricks[] = {"brick_red",    "brick_blue",   "brick_yellow",  "brick_green",
                         "brick_orange", "brick_purple", "brick_pink",    "brick_cyan",
                         "brick_heavy",  "brick_slippery", "brick_sticky", "brick_stinky",
                         "brick_freeze", "brick_tresor", "brick_tutorial", "Bricks_Special"};

/// A tower-like heap: rows of slightly tilted bricks filling the view of a camera of size 13.
struct Scene {
  World world;
  RenderService* service;
  std::vector<SpriteRenderer*> bricks;
  explicit Scene(int count) {
    log::setQuiet(true);
    service = &world.addService(std::make_unique<RenderService>(world, RenderDevice::create()));
    auto& cam = world.createObject("cam");
    cam.transform().setPosition({0, 0, -10});
    auto& c = cam.addComponent<Camera>();
    c.orthographicSize = 13;
    for (int i = 0; i < count; ++i) {
      auto& o = world.createObject("brick");
      const int col = i % 6, row = i / 6;
      o.transform().setPosition({-5.5f + 2.2f * float(col), -12.5f + 0.5f * float(row % 50), 0});
      o.transform().setRotation(float((i * 37) % 21 - 10));
      auto& r = o.addComponent<SpriteRenderer>();
      r.setSprite(std::string("art/bricks/") + kBricks[i % 16]);
      r.sortingOrder = i % 3;
      bricks.push_back(&r);
    }
    service->render();  // rasterise once, outside the timing
  }
};

void BM_RenderService(benchmark::State& state) {
  Scene scene(int(state.range(0)));
  for (auto _ : state) scene.service->render();
  state.counters["drawn"] = scene.service->stats().drawn;
}

void BM_BareGeometry(benchmark::State& state) {
  Scene scene(int(state.range(0)));
  // Same textures and corners as the service draws, computed once.
  Camera* cam = Camera::main(scene.world);
  std::vector<bench::BareQuad> quads;
  for (SpriteRenderer* r : scene.bricks) quads.push_back(bench::bareQuad(*r, *cam));
  SDL_Renderer* sdl = scene.service->device()->sdl();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 48, 77, 120, 255);
    SDL_RenderClear(sdl);
    for (const bench::BareQuad& q : quads) SDL_RenderGeometry(sdl, q.texture, q.v, 4, bench::kQuadIndices, 6);
    SDL_RenderFlush(sdl);
  }
}

}  // namespace

BENCHMARK(BM_RenderService)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareGeometry)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
