// The start menu's frame with every screen animation running and the sky flying, against the
// same frame's sprites drawn bare. Both on the headless software renderer at 720 x 1280.
//
//   BM_MenuFrame       one frame of the real game at the home station: the menu's show and hide
//                      animations restarted every 40 frames, the sky's drifters, clouds and
//                      flyers moving, then the frame drawn and presented
//   BM_MenuFrameBare   the triangles that frame sent to SDL, recorded once and replayed with
//                      SDL_RenderGeometry (clear, the same calls, present)
//   The ratio is BM_MenuFrame / BM_MenuFrameBare (target: at most 1.5).
//
//   BM_SkyMotion100    100 sky drifters moved and wrapped (fast, so they wrap often): one world
//                      frame of nothing else (target: under 0.1 ms)
//   BM_SkyMotion100Bare the same 100 transforms moved and wrapped by a plain loop
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/ui_animation.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_batch.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/render_service.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "recorded_calls.hpp"
#include "screens/sky_animation_controller.hpp"
#include "screens/sky_motion.hpp"
#include "support/game_harness.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// The real game at its start menu, the logo intro skipped and the pop-ins done.
struct Menu {
  test::GameHarness h;
  engine::RenderService* render = nullptr;
  std::vector<game::IUIAnimation*> animations;
  int frame = 0;

  Menu() {
    engine::log::setQuiet(true);
    h.frames(3);
    if (auto at = h.app().locate("SkipButton")) {
      h.app().feed(engine::mouseDown(*at));
      h.app().feed(engine::mouseUp(*at));
    }
    h.runUntil([&] { return h.app().locate("PlayButton").has_value(); }, 3);
    h.seconds(1.5);
    render = &h.world().service<engine::RenderService>();
    render->drawFrames = true;
    if (engine::GameObject* menu = h.world().find("StartMenu"))
      for (engine::Transform* child : menu->transform().children())
        for (auto* a : child->gameObject().getComponents<game::IUIAnimation>()) animations.push_back(a);
    // Flyers in the air from the sky's spawner and from the decoration.
    for (auto* spawner : h.world().findAll<game::SkyAnimationController>())
      for (int i = 0; i < 2; ++i) spawner->Spawn();
    for (const char* flyer : {"LinerAnimation", "PathAnimation"})
      for (auto* o : {h.world().find(flyer)})
        if (o) o->setActive(true);
    h.frames(30);
  }

  /// Every 40 frames the menu's elements hide and show again, so their tweens keep running.
  void step() {
    if (frame % 40 == 0)
      for (auto* a : animations) a->OnHideAnimation();
    if (frame % 40 == 10)
      for (auto* a : animations) a->OnShowAnimation();
    ++frame;
    h.app().frame();
  }
};

void BM_MenuFrame(benchmark::State& state) {
  Menu menu;
  for (auto _ : state) menu.step();
  state.counters["drawn"] = menu.render->stats().drawn;
}

void BM_MenuFrameBare(benchmark::State& state) {
  Menu menu;
  while (menu.frame % 40 != 34) menu.step();
  // Frame 35 of the cycle: every element fully shown again, the most to draw.
  const std::vector<bench::RecordedCall> runs = bench::recordCalls(*menu.render->batch(), [&] { menu.step(); });
  SDL_Renderer* sdl = menu.render->device()->sdl();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 127, 195, 239, 255);
    SDL_RenderClear(sdl);
    bench::replayCalls(sdl, runs);
    menu.render->device()->present();
  }
  state.counters["runs"] = double(runs.size());
}

/// 100 drifters spread over the sky at high speed, so a good share wraps every second.
struct Drifters {
  engine::World world;
  std::vector<game::SkyMotion*> motions;
  Drifters() {
    engine::GameObject& cameraObject = world.createObject("MainCamera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 13, -10});
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.orthographicSize = 13;
    camera.setAspect(720.0f / 1280.0f);
    for (int i = 0; i < 100; ++i) {
      engine::GameObject& o = world.createObject("Drifter");
      o.transform().setPosition({-14 + 0.3f * float(i), 5 + 0.2f * float(i), 30});
      auto& m = o.addComponent<game::SkyMotion>();
      m.minSpeed = 20;
      m.maxSpeed = 40;
      motions.push_back(&m);
    }
    world.step(kFrame);
  }
};

void BM_SkyMotion100(benchmark::State& state) {
  Drifters d;
  for (auto _ : state) d.world.step(kFrame);
}

void BM_SkyMotion100Bare(benchmark::State& state) {
  Drifters d;
  std::vector<engine::Transform*> transforms;
  std::vector<float> speeds;
  for (auto* m : d.motions) {
    transforms.push_back(&m->transform());
    speeds.push_back(m->speed);
  }
  const float width = 26 * 720.0f / 1280.0f;
  for (auto _ : state) {
    for (size_t i = 0; i < transforms.size(); ++i) {
      engine::Vec3 p = transforms[i]->position();
      p.x -= kFrame * speeds[i];
      if (p.x <= -width) p = {1.5f * width, 13 + float(i % 30), p.z};
      transforms[i]->setPosition(p);
    }
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_MenuFrameBare)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SkyMotion100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkyMotion100Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
