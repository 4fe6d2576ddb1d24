// The rewards tower "08_Reward" as the game builds it (every brick kind a display brick with
// its face, half of them locked), scrolled a step and drawn each frame, against bare SDL drawing
// the same sprites: for each scroll position, every drawn sprite's quad as the camera maps it,
// handed to SDL_RenderGeometry one by one. The ratio is BM_RewardsTower / BM_BareRewardsTower
// (target: at most 1.5).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/scene_names.hpp"
#include "bare_quads.hpp"
#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "play/brick.hpp"
#include "rewards/reward_tower.hpp"
#include "rewards/rewards_tower_view.hpp"
#include "scenes/scenes.hpp"

using namespace engine;

namespace {

constexpr int kPositions = 64;  // scroll positions, cycled, bottom to top

// Scroll position i of kPositions, from the camera's lowest y to its highest.
float scrollY(int i, float maxY) {
  const float span = maxY - game::RewardsTowerView::kMinY;
  return game::RewardsTowerView::kMinY + span * float(i % kPositions) / float(kPositions - 1);
}

struct Tower {
  std::unique_ptr<App> app;
  Camera* cam = nullptr;
  float maxY = game::RewardsTowerView::kMinY;

  Tower() {
    log::setQuiet(true);
    AppConfig config;
    config.headless = true;
    config.noDataFolder = true;
    config.seed = 1;
    app = std::make_unique<App>(config);
    game::Brick::DisplayBehaviour(app->world()) = [](GameObject& brick) { brick.addComponent<game::RewardTower>(); };
    scenes::registerAll(app->world());
    app->world().scenes().loadNow(game::SceneNames::Rewards);
    app->frame();
    int n = 0;
    for (game::RewardTower* brick : app->world().findAll<game::RewardTower>())
      if (n++ % 2 == 0) brick->AddCover();
    cam = Camera::main(app->world());
    for (game::RewardsTowerView* view : app->world().findAll<game::RewardsTowerView>()) maxY = view->maxY;
    app->render().drawFrames = true;
    app->render().render();  // rasterise once, outside the timing
  }
  void scrollTo(int i) {
    Vec3 p = cam->transform().position();
    p.y = scrollY(i, maxY);
    cam->transform().setPosition(p);
  }
};

void BM_RewardsTower(benchmark::State& state) {
  Tower tower;
  int i = 0;
  for (auto _ : state) {
    tower.scrollTo(i++);
    tower.app->render().render();
  }
  state.counters["drawn"] = tower.app->render().stats().drawn;
}

void BM_BareRewardsTower(benchmark::State& state) {
  Tower tower;
  // The same sprites in the same order, mapped once per scroll position.
  std::vector<SpriteRenderer*> sprites;
  for (SpriteRenderer* r : tower.app->world().findAll<SpriteRenderer>())
    if (r->enabled() && r->sprite) sprites.push_back(r);
  std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
    return a->sortingLayer != b->sortingLayer ? a->sortingLayer < b->sortingLayer : a->sortingOrder < b->sortingOrder;
  });
  std::vector<std::vector<bench::BareQuad>> frames(kPositions);
  for (int i = 0; i < kPositions; ++i) {
    tower.scrollTo(i);
    const Rect view = tower.cam->worldView();
    for (SpriteRenderer* r : sprites) {
      Vec2 w[4];
      r->worldQuad(w);
      if (std::max({w[0].y, w[1].y, w[2].y, w[3].y}) < view.y ||
          std::min({w[0].y, w[1].y, w[2].y, w[3].y}) > view.y + view.h)
        continue;  // off the view, as the game skips it
      const SDL_Color c = {Uint8(r->color.r * 255), Uint8(r->color.g * 255), Uint8(r->color.b * 255),
                           Uint8(r->color.a * 255)};
      frames[size_t(i)].push_back(bench::bareQuad(*r, *tower.cam, c));
    }
  }
  SDL_Renderer* sdl = tower.app->render().device()->sdl();
  int i = 0;
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 127, 195, 239, 255);
    SDL_RenderClear(sdl);
    for (const bench::BareQuad& q : frames[size_t(i++ % kPositions)])
      SDL_RenderGeometry(sdl, q.texture, q.v, 4, bench::kQuadIndices, 6);
    SDL_RenderFlush(sdl);
  }
}

}  // namespace

BENCHMARK(BM_RewardsTower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareRewardsTower)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
