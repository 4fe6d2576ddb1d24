// One frame of rubbing the lottery ticket: the brush's eraser stamped into the mask texture by
// the mask camera (clearing nothing), then the card drawn by the screen camera (ticket, prize,
// the scratch layer showing the mask, 40 flakes). Against it, bare SDL on the same software
// renderer: the same stamp as a triangle fan into the same target texture with the replacing
// blend, then the same quads with SDL_RenderGeometry. The ratio is
// BM_ScratchFrame / BM_BareScratchFrame (target: at most 1.5).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bare_quads.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

constexpr int kMaskLayer = 22;
constexpr float kWindowW = 380, kWindowH = 260, kEraser = 84;
constexpr int kFlakes = 40;
constexpr int kPathSteps = 240;  // positions of the stamp, cycled

/// Where the stamp is at step i: a Lissajous over the window (stage units = pixels).
Vec2 stampAt(int i) {
  const float t = float(i) / kPathSteps * 6.2831853f;
  return {175 * std::sin(3 * t), 30 + 120 * std::sin(t)};
}

/// The lottery's stage as the game builds it, reduced to what one rubbing frame draws.
struct Card {
  World world;
  RenderService* service;
  Camera* screen;
  Camera* maskCamera;
  std::shared_ptr<RenderTexture> mask;
  GameObject* eraser;
  std::vector<SpriteRenderer*> sprites;

  Card() {
    log::setQuiet(true);
    service = &world.addService(std::make_unique<RenderService>(world, RenderDevice::create()));
    auto& cam = world.createObject("LotteryCamera");
    cam.transform().setPosition({0, 0, -10});
    screen = &cam.addComponent<Camera>();
    screen->orthographicSize = 640;
    screen->cullingMask = ~(1u << kMaskLayer);
    mask = service->createRenderTexture(int(kWindowW), int(kWindowH));
    auto& maskObject = world.createObject("MaskCamera");
    maskObject.transform().setPosition({0, 30, -10});
    maskCamera = &maskObject.addComponent<Camera>();
    maskCamera->orthographicSize = kWindowH / 2;
    maskCamera->setAspect(kWindowW / kWindowH);
    maskCamera->targetTexture = mask;
    maskCamera->cullingMask = 1u << kMaskLayer;
    maskCamera->backgroundColor = Color{0, 0, 0, 1};
    maskCamera->render();
    maskCamera->clearFlags = CameraClear::Nothing;

    add("art/ui/lottery/ticket", {0, 30}, {640, 400}, 0);
    add("art/bricks/brick_purple", {0, 30}, {190, 95}, 1);
    auto& layer = world.createObject("ScratchArea");
    layer.transform().setPosition({0, 30, 0});
    auto& r = layer.addComponent<SpriteRenderer>();
    r.sprite = Sprite::fromTexture(mask, SpriteDef{{0.5f, 0.5f}, 1});
    r.size = Vec2{kWindowW, kWindowH};
    r.sortingOrder = 2;
    sprites.push_back(&r);
    for (int i = 0; i < kFlakes; ++i)
      add("art/ui/lottery/scratch_flake", {-180 + 9.0f * float(i), 30 + 100 * std::sin(float(i))}, {26, 26}, 3);

    eraser = &world.createObject("Eraser");
    eraser->setLayer(kMaskLayer);
    auto& e = eraser->addComponent<ShapeRenderer>();
    e.shape = ShapeKind::Circle;
    e.size = {kEraser, kEraser};
    e.color = Color{0, 0, 0, 0};
    e.blend = BlendMode::Replace;
    service->render();  // rasterise the art once, outside the timing
  }

  void add(const std::string& art, Vec2 at, Vec2 size, int order) {
    auto& o = world.createObject(art);
    o.transform().setPosition({at.x, at.y, 0});
    auto& r = o.addComponent<SpriteRenderer>();
    r.setSprite(art, SpriteDef{{0.5f, 0.5f}, 1});
    r.size = size;
    r.sortingOrder = order;
    sprites.push_back(&r);
  }
};

void BM_ScratchFrame(benchmark::State& state) {
  Card card;
  int i = 0;
  for (auto _ : state) {
    const Vec2 p = stampAt(i++ % kPathSteps);
    card.eraser->transform().setPosition({p.x, p.y, 40});
    card.service->render();
  }
}

void BM_BareScratchFrame(benchmark::State& state) {
  Card card;
  SDL_Renderer* sdl = card.service->device()->sdl();
  const SDL_Color clear{0, 0, 0, 0};
  // The card's quads, as the screen camera maps them (they do not move while rubbing).
  std::vector<bench::BareQuad> quads;
  for (SpriteRenderer* r : card.sprites) quads.push_back(bench::bareQuad(*r, *card.screen));
  // The stamp: a fan of the same 21 segments the eraser draws at 84 px.
  constexpr int kSegments = 21;
  std::vector<SDL_Vertex> fan(kSegments + 2);
  std::vector<int> fanIndices;
  for (int k = 0; k < kSegments; ++k) fanIndices.insert(fanIndices.end(), {0, k + 1, k + 2});
  int i = 0;
  for (auto _ : state) {
    const Vec2 at = stampAt(i++ % kPathSteps);
    const Vec3 c = card.maskCamera->worldToScreenPoint({at.x, at.y, 0});
    fan[0] = {{c.x, c.y}, clear, {0, 0}};
    for (int k = 0; k <= kSegments; ++k) {
      const float a = 6.2831853f * float(k) / kSegments;
      fan[size_t(k + 1)] = {{c.x + kEraser / 2 * std::cos(a), c.y + kEraser / 2 * std::sin(a)}, clear, {0, 0}};
    }
    SDL_SetRenderTarget(sdl, card.mask->sdl());
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(sdl, nullptr, fan.data(), int(fan.size()), fanIndices.data(), int(fanIndices.size()));
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 106, 76, 147, 255);
    SDL_RenderClear(sdl);
    for (const bench::BareQuad& q : quads) SDL_RenderGeometry(sdl, q.texture, q.v, 4, bench::kQuadIndices, 6);
    SDL_RenderFlush(sdl);
  }
}

}  // namespace

BENCHMARK(BM_ScratchFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareScratchFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
