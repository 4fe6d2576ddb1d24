// A whole frame of the game against the bare library, in one run:
//  - BM_GameOverZoomFrame: the real game scene (scenery, interface, tower) with a 100-brick
//    tower seen whole, as the game-over zoom shows it, drawn by the render service; against
//    the same calls (recorded from that frame: textures, blend modes, triangles) replayed bare
//    with SDL_RenderGeometry. Both on the headless software renderer at 720 × 1280. Counter "ratio" is
//    game / bare per frame (target: at most 1.2); "draw_calls" the game's calls per frame.
//  - BM_GameOverZoomFrameKeepingThePicture: the same frame alone, and the frames of the album's
//    picture: the one in which the zoom has framed the tower (the camera drawn offscreen too),
//    and two frames later its read-back, handed to the album's thread, which encodes and
//    writes the PNG; headless (argument 1) and in a window on $DISPLAY (0). Counters:
//    "frame_ms", "with_picture_ms", "added_ms" (the main thread's extra in the framing frame),
//    "read_ms" (the read-back and the hand-off), "written_ms" (the album's thread after that).
//  - BM_LaunchToStartMenu: from the exec of a new process to its first presented frame of the
//    start menu that shows its scenery (its drawing covers the screen; "coverage" counts the
//    screens), the logo intro replaced by an empty scene that hands over at once, or the game's
//    intro with its skip button pressed at once (on a first launch, with nothing in the game's
//    cache folder, and on a later one, with what an earlier launch kept there); against a bare SDL program's first frame
//    (bare_first_frame: SDL alone; window, renderer, clear, present), also from its exec, in
//    the same run, the two taking turns at going first. The game's side is this program run
//    again as `frame_bench --launch-child`, which links what the game links and builds the app
//    as the game's main does. Counter "extra_ms" is game − bare (target: at most 25 ms). Uses
//    $DISPLAY when set (run it under Xvfb for the real GL window), else SDL's dummy driver.
//  - BM_BareWindowFrames: a bare SDL window presenting 1800 cleared frames with vsync: the
//    frame intervals and peak memory of the display and driver alone, beside a bot session's
//    `--frame-times` summary.
#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_names.hpp"
#include "engine/app/app.hpp"
#include "engine/app/frame_times.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_event.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_batch.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "data/tower_album.hpp"
#include "framework/context.hpp"
#include "play/game_camera_view.hpp"
#include "recorded_calls.hpp"
#include "scenes/scenes.hpp"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

const char* const kKinds[] = {"brick_red",    "brick_blue",   "brick_yellow", "brick_green",
                              "brick_orange", "brick_purple", "brick_pink",   "brick_cyan",
                              "brick_heavy",  "brick_sticky", "brick_stinky", "brick_freeze"};

/// A profile past the first-time hints, in a fresh folder (or, for a launch's child process,
/// the folder its parent made, which the parent removes).
struct Profile {
  fs::path folder;
  bool owned = true;
  explicit Profile(fs::path given) : folder(std::move(given)), owned(false) {}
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
  ~Profile() {
    if (owned) fs::remove_all(folder);
  }
};

std::unique_ptr<engine::App> makeApp(const Profile& profile, bool headless, const std::string& cacheDir = "") {
  engine::AppConfig config;
  config.cacheDir = cacheDir;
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
  std::unique_ptr<engine::App> app;
  bool ok = false;

  explicit ZoomedTower(bool headless = true) : app(makeApp(profile, headless)) {
    engine::World& world = app->world();
    world.scenes().loadNow(game::SceneNames::Init);
    app->frame();
    app->frame();
    if (!press(*app, "SkipButton")) return;
    if (!runUntil(
            *app, [&] { return app->locate("PlayButton").has_value(); }, 5))
      return;
    runUntil(
        *app, [] { return false; }, 1);  // the buttons pop in
    if (!press(*app, "PlayButton")) return;
    if (!runUntil(
            *app, [&] { return world.find("Bricks") != nullptr; }, 5))
      return;
    runUntil(
        *app, [] { return false; }, 2);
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
  const std::vector<bench::RecordedCall> recorded = bench::recordCalls(*render.batch(),
                                                                       [&] { tower.app->drawFrame(); });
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

// Argument 1: headless; 0: in a window on $DISPLAY (skipped without one).
void BM_GameOverZoomFrameKeepingThePicture(benchmark::State& state) {
  engine::log::setQuiet(true);
  const bool headless = state.range(0) != 0;
  if (!headless && !std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY for the window");
    return;
  }
  ZoomedTower tower(headless);
  engine::World& world = tower.app->world();
  engine::Camera* camera = engine::Camera::main(world);
  fw::Context* context = fw::Context::of(world);
  game::TowerAlbum* album = context ? context->injector().find<game::TowerAlbum>() : nullptr;
  if (!tower.ok || !camera || !album) {
    state.SkipWithError("could not reach a run with its camera and album");
    return;
  }
  engine::RenderService& render = tower.app->render();
  double plain = 0, keeping = 0, reading = 0, written = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    tower.app->drawFrame();
    const auto t1 = Clock::now();
    // The frame the zoom frames the tower in: the camera drawn offscreen too.
    const std::shared_ptr<engine::RenderTexture> drawn =
        render.drawOffscreen(*camera, game::GameCameraView::TOWER_PICTURE_SCALE);
    tower.app->drawFrame();
    const auto t2 = Clock::now();
    tower.app->drawFrame();
    const auto t3 = Clock::now();
    // Two frames later: read back and handed to the album's thread.
    album->Keep(drawn ? render.readBack(*drawn) : engine::Picture{}, 100, 100);
    const auto t4 = Clock::now();
    album->WaitForWrites();
    const auto t5 = Clock::now();
    plain += std::chrono::duration<double>(t1 - t0).count() + std::chrono::duration<double>(t3 - t2).count();
    keeping += std::chrono::duration<double>(t2 - t1).count();
    reading += std::chrono::duration<double>(t4 - t3).count();
    written += std::chrono::duration<double>(t5 - t4).count();
  }
  const double n = double(state.iterations());
  state.counters["frame_ms"] = plain * 1e3 / (2 * n);
  state.counters["with_picture_ms"] = keeping * 1e3 / n;
  state.counters["added_ms"] = (keeping - plain / 2) * 1e3 / n;
  state.counters["read_ms"] = reading * 1e3 / n;
  state.counters["written_ms"] = written * 1e3 / n;
}
BENCHMARK(BM_GameOverZoomFrameKeepingThePicture)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

struct LaunchTimes {
  double appMs = 0, initMs = 0, framesMs = 0;
  long frames = 0;
  double coverage = 0;        ///< of the menu's first frame: the screens its drawing covers
  Clock::time_point shown{};  ///< when that frame's present returned
};

/// The game from making the app to its first presented frame of the start menu, the intro
/// skipped: `realIntro` false, the logo intro is an empty scene that hands over at once (the
/// profile, tables and texts are then not loaded); true, the game's own intro, its skip button
/// pressed as soon as it is shown (the profile, tables and texts load meanwhile).
LaunchTimes gameFirstMenuFrame(const Profile& profile, bool realIntro, const std::string& cacheDir) {
  LaunchTimes times;
  auto t0 = Clock::now();
  auto app = makeApp(profile, false, cacheDir);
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
    if (menuDrawn && drawn.presented && drawn.coverage >= 1) {
      times.shown = drawn.presentedAt;
      break;
    }
  }
  times.framesMs = msSince(t0);
  times.frames = app->frameCount();
  app.reset();
  return times;
}

long long monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

/// `frame_bench --launch-child MODE EXEC_NS PROFILE CACHE`: one launch in this new process;
/// prints the milliseconds from EXEC_NS (the parent's monotonic clock before the spawn) to the
/// menu's first whole frame, then the app, scene and frame parts, the frames and the coverage.
/// CACHE is the game's cache folder ("-": the profile's own, new with it).
int launchChild(char** argv) {
  engine::log::setQuiet(true);
  const bool realIntro = std::string(argv[2]) != "0";
  const long long execNs = std::atoll(argv[3]);
  Profile profile(argv[4]);
  const std::string cache = argv[5];
  const LaunchTimes t = gameFirstMenuFrame(profile, realIntro, cache == "-" ? "" : cache);
  if (t.shown == Clock::time_point{}) return 1;
  const long long shownNs = std::chrono::duration_cast<std::chrono::nanoseconds>(t.shown.time_since_epoch()).count();
  std::printf("%.3f %.3f %.3f %.3f %ld %.3f\n", double(shownNs - execNs) / 1e6, t.appMs, t.initMs, t.framesMs, t.frames,
              t.coverage);
  return 0;
}

/// Runs `args` as a new process and returns what it printed, or "" when it failed.
std::string spawnAndRead(std::vector<std::string> args) {
  int out[2];
  if (pipe(out) != 0) return "";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
  close(out[0]);
  int status = 0;
  if (failed || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return "";
  return text;
}

/// The folder this program lies in, where the bare program is built beside it.
fs::path ownFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

/// Arg 0: the intro replaced by an empty scene; 1: the game's intro with its skip pressed, a
/// first launch (nothing in the cache folder); 2: the same, a later launch (the cache folder
/// as an earlier launch left it: what the scenes showed, made once before the timed launches).
void BM_LaunchToStartMenu(benchmark::State& state) {
  Profile profile;
  const long mode = state.range(0);
  // One folder for the whole run, removed when the program ends.
  static const struct KeptCache {
    fs::path folder;
    KeptCache() {
      std::string pattern = (fs::temp_directory_path() / "bt-bench-cache-XXXXXX").string();
      folder = mkdtemp(pattern.data());
    }
    ~KeptCache() {
      std::error_code ec;
      fs::remove_all(folder, ec);
    }
  } kept;
  const fs::path& keptCache = kept.folder;
  const std::string cache = mode == 2 ? keptCache.string() : "-";
  if (mode == 2 && fs::is_empty(keptCache))
    spawnAndRead({(ownFolder() / "frame_bench").string(), "--launch-child", "1", std::to_string(monotonicNs()),
                  profile.folder.string(), cache});
  const std::string self = (ownFolder() / "frame_bench").string();
  const std::string bareProgram = (ownFolder() / "bare_first_frame").string();
  double bare = 0, game = 0, appMs = 0, initMs = 0, framesMs = 0, coverage = 0;
  long frames = 0;
  // The two take turns at going first: whichever window opens second in a row opens 3-6 ms
  // slower (measured both ways round), which would count against the one always second.
  static int repetition = 0;
  const bool bareFirst = repetition++ % 2 == 0;
  auto runBare = [&] {
    const std::string out = spawnAndRead({bareProgram, std::to_string(monotonicNs())});
    return out.empty() ? -1.0 : std::atof(out.c_str());
  };
  for (auto _ : state) {
    if (bareFirst) bare = runBare();
    const std::string out = spawnAndRead(
        {self, "--launch-child", std::to_string(mode), std::to_string(monotonicNs()), profile.folder.string(), cache});
    if (!bareFirst) bare = runBare();
    if (out.empty() || bare < 0 ||
        std::sscanf(out.c_str(), "%lf %lf %lf %lf %ld %lf", &game, &appMs, &initMs, &framesMs, &frames, &coverage) !=
            6) {
      state.SkipWithError("a launch did not reach its first frame");
      return;
    }
    state.SetIterationTime(game / 1e3);
  }
  // From exec: the app (services; its window opens with the first frame drawn), the lasting
  // scene, the frames to the menu's; what is left of game_ms is the exec and the libraries.
  state.counters["app_ms"] = appMs;
  state.counters["init_ms"] = initMs;
  state.counters["frames_ms"] = framesMs;
  state.counters["exec_ms"] = game - appMs - initMs - framesMs;
  state.counters["frames"] = double(frames);
  state.counters["coverage"] = coverage;
  state.counters["game_ms"] = game;
  state.counters["bare_ms"] = bare;
  state.counters["extra_ms"] = game - bare;
  state.SetLabel(mode == 2   ? "intro skipped by its button, a later launch"
                 : mode == 1 ? "intro skipped by its button, a first launch"
                             : "intro replaced");
}
BENCHMARK(BM_LaunchToStartMenu)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->Repetitions(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
  if (argc == 6 && std::string(argv[1]) == "--launch-child") return launchChild(argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
