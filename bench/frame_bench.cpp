// A whole frame of the game against the bare library, in one run:
//  - BM_GameOverZoomFrame: the real game scene (scenery, interface, tower) with a 100-brick
//    tower seen whole, as the game-over zoom shows it, drawn by the render service; against
//    the same calls (recorded from that frame: textures, blend modes, triangles) replayed bare
//    with SDL_RenderGeometry. Both on the headless software renderer at 720 × 1280. Counter "ratio" is
//    game / bare per frame (target: at most 1.2); "draw_calls" the game's calls per frame.
//  - BM_LaunchToStartMenu: from making the app to the first presented frame of the start menu
//    that shows its scenery (its drawing covers the screen; "coverage" counts the screens), the
//    logo intro replaced by an empty scene that hands over at once, or the game's intro with
//    its skip button pressed at once; against a bare SDL window's first frame (window,
//    renderer, clear, present) in the same run, the two taking turns at going first. Counter
//    "extra_ms" is game − bare (target: at most 25 ms). Uses $DISPLAY when set (run it under
//    Xvfb for the real GL window), else SDL's dummy driver.
//  - BM_BareWindowFrames: a bare SDL window presenting 1800 cleared frames with vsync: the
//    frame intervals and peak memory of the display and driver alone, beside a bot session's
//    `--frame-times` summary.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_names.hpp"
#include "data/singleton.hpp"
#include "engine/app/app.hpp"
#include "engine/app/frame_times.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_event.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_batch.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "locale/language.hpp"
#include "recorded_calls.hpp"
#include "scenes/scenes.hpp"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

const char* const kKinds[] = {"brick_red",    "brick_blue",  "brick_yellow", "brick_green",
                              "brick_orange", "brick_purple", "brick_pink",  "brick_cyan",
                              "brick_heavy",  "brick_sticky", "brick_stinky", "brick_freeze"};

/// A profile past the first-time hints, in a fresh folder.
struct Profile {
  fs::path folder;
  Profile() {
    std::string pattern = (fs::temp_directory_path() / "bt-bench-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    std::ofstream(folder / "user.json")
        << R"({"language":"en","unlockedIntroIds":["HEAVY","ICE","STICKY","STINKY"],)"
           R"("availableBricks":["brick_red","brick_blue","brick_yellow","brick_green","brick_orange"],)"
           R"("isFirstSessionGamePlay":false,"isFirstSessionLottery":false,"isFirstSessionRhino":false,)"
           R"("isTutorialRhinoButton":false,"isTutorialVillain":false,"isFirstTip":false,"isSecondip":false,)"
           R"("sessions":3,"gameStarts":3})";
  }
  ~Profile() { fs::remove_all(folder); }
};

std::unique_ptr<engine::App> makeApp(const Profile& profile, bool headless) {
  game::Singleton::ResetAll();
  game::Language::ResetInstance();
  engine::AppConfig config;
  config.headless = headless;
  config.seed = 7;
  config.language = "en";
  config.dataDir = profile.folder.string();
  config.resourceRoot = BT_ASSETS_DIR;
  auto app = std::make_unique<engine::App>(config);
  app->render().measureCoverage = true;  // the launch waits for a frame that covers the screen
  scenes::registerAll(app->world());
  return app;
}

bool press(engine::App& app, const std::string& name) {
  const auto at = app.locate(name);
  if (!at) return false;
  app.feed(engine::mouseDown(*at));
  app.feed(engine::mouseUp(*at));
  return true;
}

template <class F>
bool runUntil(engine::App& app, F done, double seconds) {
  const double end = app.time() + seconds;
  while (app.time() < end) {
    if (done()) return true;
    app.frame();
  }
  return done();
}

/// The game scene in a run with a 100-brick tower seen whole.
struct ZoomedTower {
  Profile profile;
  std::unique_ptr<engine::App> app = makeApp(profile, true);
  bool ok = false;

  ZoomedTower() {
    engine::World& world = app->world();
    world.scenes().loadNow(game::SceneNames::Init);
    app->frame();
    app->frame();
    if (!press(*app, "SkipButton")) return;
    if (!runUntil(*app, [&] { return app->locate("PlayButton").has_value(); }, 5)) return;
    runUntil(*app, [] { return false; }, 1);  // the buttons pop in
    if (!press(*app, "PlayButton")) return;
    if (!runUntil(*app, [&] { return world.find("Bricks") != nullptr; }, 5)) return;
    runUntil(*app, [] { return false; }, 2);
    engine::GameObject* container = world.find("Bricks");
    float top = 0;
    for (int i = 0; i < 100; ++i) {
      engine::GameObject* o = world.templates().create(std::string("Bricks/") + kKinds[i % 12], container);
      if (!o) return;
      const auto* r = o->getComponent<engine::SpriteRenderer>();
      const float h = r ? r->drawSize().y : 1;
      o->transform().setPosition({float(i % 3) * 0.3f - 0.3f, top + h / 2, 0});
      o->transform().setRotation(float(i % 5) - 2);
      top += h;
    }
    engine::Camera* camera = engine::Camera::main(world);
    if (!camera) return;
    camera->orthographicSize = top / 2 + 2;
    camera->transform().setPosition({0, top / 2, camera->transform().position().z});
    app->drawFrame();  // rasterise once, outside the timing
    ok = true;
  }
};

void BM_GameOverZoomFrame(benchmark::State& state) {
  engine::log::setQuiet(true);
  ZoomedTower tower;
  if (!tower.ok) {
    state.SkipWithError("could not reach a run");
    return;
  }
  engine::RenderService& render = tower.app->render();
  SDL_Renderer* sdl = render.device()->sdl();

  // The frame's calls (textures, blend modes, triangles), recorded once, for the bare side.
  const std::vector<bench::RecordedCall> recorded = bench::recordCalls(*render.batch(), [&] { tower.app->drawFrame(); });
  double gameTime = 0, bareTime = 0;
  int calls = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    tower.app->drawFrame();
    auto t1 = Clock::now();
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 48, 77, 120, 255);
    SDL_RenderClear(sdl);
    bench::replayCalls(sdl, recorded);
    SDL_RenderFlush(sdl);
    auto t2 = Clock::now();
    gameTime += std::chrono::duration<double>(t1 - t0).count();
    bareTime += std::chrono::duration<double>(t2 - t1).count();
    calls = render.stats().drawCalls;
  }
  const double n = double(state.iterations());
  state.counters["game_ms"] = gameTime * 1e3 / n;
  state.counters["bare_ms"] = bareTime * 1e3 / n;
  state.counters["ratio"] = bareTime > 0 ? gameTime / bareTime : 0;
  state.counters["draw_calls"] = calls;
  state.counters["triangles"] = double(bench::trianglesIn(recorded));
}
BENCHMARK(BM_GameOverZoomFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// A bare SDL window's first frame: the window, an accelerated vsync renderer, clear, present.
double bareFirstFrameMs() {
  const auto t0 = Clock::now();
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  SDL_SetRenderDrawColor(r, 255, 243, 224, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  const double ms = msSince(t0);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return ms;
}

struct LaunchTimes {
  double appMs = 0, initMs = 0, framesMs = 0;
  long frames = 0;
  double coverage = 0;  ///< of the menu's first frame: the screens its drawing covers
  double total() const { return appMs + initMs + framesMs; }
};

/// The game from making the app to its first presented frame of the start menu, the intro
/// skipped: `realIntro` false, the logo intro is an empty scene that hands over at once (the
/// profile, tables and texts are then not loaded); true, the game's own intro, its skip button
/// pressed as soon as it is shown (the profile, tables and texts load meanwhile).
LaunchTimes gameFirstMenuFrame(const Profile& profile, bool realIntro) {
  LaunchTimes times;
  auto t0 = Clock::now();
  auto app = makeApp(profile, false);
  times.appMs = msSince(t0);
  t0 = Clock::now();
  engine::World& world = app->world();
  if (!realIntro)
    world.scenes().registerScene(game::SceneNames::Intro, [](engine::World& w, engine::Scene&) {
      w.scenes().load(game::SceneNames::StartMenu);
    });
  world.scenes().loadNow(game::SceneNames::Init);
  times.initMs = msSince(t0);
  t0 = Clock::now();
  bool skipped = false;
  for (int i = 0; i < 30; ++i) {
    // Scenes change only at a frame's end: what is loaded now is what the next frame draws.
    // The game's intro covers the screen until it is unloaded, a frame after the menu's build.
    const bool menuDrawn = world.scenes().isLoaded(game::SceneNames::Game) &&
                           !(realIntro && world.scenes().isLoaded(game::SceneNames::Intro));
    // Pressed once the intro is on the screen, as a child can.
    if (realIntro && !skipped && app->render().stats().presented) skipped = press(*app, "SkipButton");
    app->frame();
    // Its scenery shown, not only the frame's clear colour: the screen covered at least once.
    const engine::RenderStats& drawn = app->render().stats();
    times.coverage = drawn.coverage;
    if (menuDrawn && drawn.presented && drawn.coverage >= 1) break;
  }
  times.framesMs = msSince(t0);
  times.frames = app->frameCount();
  app.reset();
  game::Singleton::ResetAll();
  game::Language::ResetInstance();
  return times;
}

/// Arg 0: the intro replaced by an empty scene; 1: the game's intro with its skip pressed.
void BM_LaunchToStartMenu(benchmark::State& state) {
  engine::log::setQuiet(true);
  Profile profile;
  double bare = 0;
  LaunchTimes game;
  // The two take turns at going first: whichever window a process opens second in a row opens
  // 3-6 ms slower (measured both ways round), which would count against the one always second.
  static int repetition = 0;
  const bool bareFirst = repetition++ % 2 == 0;
  for (auto _ : state) {
    if (bareFirst) bare = bareFirstFrameMs();
    game = gameFirstMenuFrame(profile, state.range(0) == 1);
    if (!bareFirst) bare = bareFirstFrameMs();
    state.SetIterationTime(game.total() / 1e3);
  }
  // The app (services; its window opens with the first frame drawn), the lasting scene, the
  // frames to the menu's.
  state.counters["app_ms"] = game.appMs;
  state.counters["init_ms"] = game.initMs;
  state.counters["frames_ms"] = game.framesMs;
  state.counters["frames"] = double(game.frames);
  state.counters["coverage"] = game.coverage;
  state.counters["game_ms"] = game.total();
  state.counters["bare_ms"] = bare;
  state.counters["extra_ms"] = game.total() - bare;
  state.SetLabel(state.range(0) == 1 ? "intro skipped by its button" : "intro replaced");
}
BENCHMARK(BM_LaunchToStartMenu)->Arg(0)->Arg(1)->Iterations(1)->Repetitions(15)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A bare SDL GL window at the game's window size presenting a cleared frame with vsync, for
/// the frame intervals and the peak memory the display and driver alone give. Run it alone
/// for the memory ("peak_rss_mb" is the process's):
///   frame_bench --benchmark_filter=BareWindow
void BM_BareWindowFrames(benchmark::State& state) {
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Rect usable{0, 0, 720, 1280};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int h = std::min(1280, usable.h * 9 / 10), w = h * 720 / 1280;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  std::vector<double> intervals;
  auto last = Clock::now();
  for (auto _ : state) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(r, 255, 243, 224, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    const auto now = Clock::now();
    intervals.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
  }
  const engine::FrameSummary s = engine::summarise(intervals, 1);
  state.counters["median_ms"] = s.medianMs;
  state.counters["p99_ms"] = s.p99Ms;
  state.counters["worst_ms"] = s.worstMs;
  state.counters["peak_rss_mb"] = double(engine::peakResidentBytes()) / 1048576.0;
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_BareWindowFrames)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("ALSOFT_DRIVERS", "null", 0);
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
