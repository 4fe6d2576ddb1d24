// Start-up cost of the shipped art, fonts and sounds, through the engine's own caches:
//  - art: every SVG under art/ rasterised once at its own size (the longer side's bucket), as
//    the sprite cache does on first draw;
//  - fonts: the two shipped faces opened and one 64 px outlined label per language rendered;
//  - sounds: every clip under sounds/ decoded through Audio's clip cache (its worker threads,
//    and the main thread for clips no worker has begun), on the simulated device (which reads
//    only the header) and on OpenAL's null device (which decodes samples).
// Cold: a fresh RenderService / Audio per iteration, caches empty. Warm: the same lookups again
// on a service that has them (the cache hits). BM_FirstInProcess is the true first time in a
// process (library caches such as fontconfig's empty too); run it alone in fresh processes:
//   startup_bench --benchmark_filter=FirstInProcess
// Target: the whole cold start-up (art + fonts + sounds) under 400 ms.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/render_service.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/text_texture.hpp"

namespace fs = std::filesystem;
using namespace engine;

namespace {

/// Resource paths without extension, sorted: "art/bricks/brick_red", "sounds/click".
std::vector<std::string> assetPaths(const std::string& folder, const std::string& ext) {
  std::vector<std::string> out;
  const fs::path root = BT_ASSETS_DIR;
  for (const auto& e : fs::recursive_directory_iterator(root / folder)) {
    if (!e.is_regular_file() || e.path().extension() != ext) continue;
    fs::path rel = fs::relative(e.path(), root);
    rel.replace_extension();
    out.push_back(rel.generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

const std::vector<std::string>& artPaths() {
  static const std::vector<std::string> paths = assetPaths("art", ".svg");
  return paths;
}

const std::vector<std::string>& clipPaths() {
  static const std::vector<std::string> paths = assetPaths("sounds", ".ogg");
  return paths;
}

/// The play button's text in every language of locale/translations.json (read without the game's code).
const std::vector<std::string>& labelTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> out;
    std::ifstream in(std::string(BT_ASSETS_DIR) + "/locale/translations.json");
    const nlohmann::json rows = nlohmann::json::parse(in, nullptr, false);
    for (const auto& row : rows) {
      if (row.value("id", "") != "ui.play") continue;
      for (const auto& [code, text] : row.items())
        if (code != "id" && text.is_string()) out.push_back(text.get<std::string>());
    }
    return out;
  }();
  return texts;
}

std::unique_ptr<RenderService> makeRender(World& world) {
  return std::make_unique<RenderService>(world, RenderDevice::create(), std::string(BT_ASSETS_DIR) + "/fonts");
}

/// Rasterises every sprite at its own size, or at most `capPixels` on the longer side (0: no
/// cap); returns the pixels made.
long loadArt(RenderService& render, float capPixels = 0) {
  long pixels = 0;
  for (const std::string& path : artPaths()) {
    Sprite s = render.sprite(path);
    Vec2 size = s.pixelSize();
    const float longer = std::max(size.x, size.y);
    if (capPixels > 0 && longer > capPixels) size = size * (capPixels / longer);
    if (const TextureRegion t = s.source()->region(size)) pixels += long(t.width) * t.height;
  }
  return pixels;
}

/// One label per language, as the start menu draws its play button.
void renderLabels(RenderService& render, std::vector<TextTexture>& labels) {
  labels.resize(labelTexts().size());
  for (size_t i = 0; i < labels.size(); ++i) {
    TextStyle style;
    style.text = labelTexts()[i];
    style.fontSize = 64;
    style.outlineWidth = 3;
    benchmark::DoNotOptimize(labels[i].get(render.fonts(), render.device()->sdl(), style, Color::white()));
  }
}

/// Every clip asked for, then waited for: the background decode of the whole set.
void loadClips(Audio& audio) {
  std::vector<ClipRef> clips;
  for (const std::string& path : clipPaths()) clips.push_back(audio.clip(path));
  for (const ClipRef& clip : clips) benchmark::DoNotOptimize(clip->length());
}

std::unique_ptr<Audio> makeAudio(World& world, bool simulated) {
  AudioConfig config;
  config.headless = simulated;
  return std::make_unique<Audio>(world.clock(), world.resources(), config);
}

double msSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// ---- the true first time in this process --------------------------------------------------

void BM_FirstInProcess(benchmark::State& state) {
  log::setQuiet(true);
  World world;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    auto render = makeRender(world);
    loadArt(*render);
    const double art = msSince(t0);
    t0 = std::chrono::steady_clock::now();
    std::vector<TextTexture> labels;
    renderLabels(*render, labels);
    const double fonts = msSince(t0);
    t0 = std::chrono::steady_clock::now();
    auto audio = makeAudio(world, true);
    loadClips(*audio);
    const double sounds = msSince(t0);
    state.counters["art_ms"] = art;
    state.counters["fonts_ms"] = fonts;
    state.counters["sounds_ms"] = sounds;
    state.counters["total_ms"] = art + fonts + sounds;
  }
}
BENCHMARK(BM_FirstInProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- cold: fresh services, caches empty ---------------------------------------------------

/// Arg 0: every sprite at its own size (the 2000 px landscapes at the 2048 bucket); 1280: no
/// side over the canvas height, 1280 px (the 1536 bucket).
void BM_ArtCold(benchmark::State& state) {
  log::setQuiet(true);
  World world;
  long pixels = 0;
  for (auto _ : state) {
    auto render = makeRender(world);
    pixels = loadArt(*render, float(state.range(0)));
    state.PauseTiming();
    render.reset();
    state.ResumeTiming();
  }
  state.counters["sprites"] = double(artPaths().size());
  state.counters["Mpixels"] = double(pixels) / 1e6;
}
BENCHMARK(BM_ArtCold)->Arg(0)->Arg(1280)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FontsCold(benchmark::State& state) {
  log::setQuiet(true);
  World world;
  for (auto _ : state) {
    auto render = makeRender(world);
    std::vector<TextTexture> labels;
    renderLabels(*render, labels);
    state.PauseTiming();
    labels.clear();
    render.reset();
    state.ResumeTiming();
  }
  state.counters["labels"] = double(labelTexts().size());
}
BENCHMARK(BM_FontsCold)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// Arg 0: the simulated device (headless); 1: OpenAL (the null device in the benchmark).
void BM_SoundsCold(benchmark::State& state) {
  log::setQuiet(true);
  World world;
  const bool simulated = state.range(0) == 0;
  std::string backend;
  for (auto _ : state) {
    auto audio = makeAudio(world, simulated);
    loadClips(*audio);
    state.PauseTiming();
    backend = audio->backendName();
    audio.reset();
    state.ResumeTiming();
  }
  state.counters["clips"] = double(clipPaths().size());
  state.SetLabel(backend);
}
BENCHMARK(BM_SoundsCold)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// The whole start-up set on fresh services (simulated sound, as headless runs have).
void BM_AllCold(benchmark::State& state) {
  log::setQuiet(true);
  World world;
  for (auto _ : state) {
    auto render = makeRender(world);
    loadArt(*render);
    std::vector<TextTexture> labels;
    renderLabels(*render, labels);
    auto audio = makeAudio(world, state.range(0) == 0);
    loadClips(*audio);
    state.PauseTiming();
    audio.reset();
    labels.clear();
    render.reset();
    state.ResumeTiming();
  }
  state.SetLabel(state.range(0) == 0 ? "simulated sound" : "OpenAL sound");
}
BENCHMARK(BM_AllCold)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// ---- warm: the same lookups on services that have them ------------------------------------

void BM_ArtWarm(benchmark::State& state) {
  log::setQuiet(true);
  World world;
  auto render = makeRender(world);
  loadArt(*render);
  for (auto _ : state) benchmark::DoNotOptimize(loadArt(*render));
}
BENCHMARK(BM_ArtWarm)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// Faces open, the labels' pictures kept: asking again only compares the style.
void BM_FontsWarm(benchmark::State& state) {
  log::setQuiet(true);
  World world;
  auto render = makeRender(world);
  std::vector<TextTexture> labels;
  renderLabels(*render, labels);
  for (auto _ : state) renderLabels(*render, labels);
}
BENCHMARK(BM_FontsWarm)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// Faces open but new labels: what each further label costs once the fonts are loaded.
void BM_FontsNewLabels(benchmark::State& state) {
  log::setQuiet(true);
  World world;
  auto render = makeRender(world);
  std::vector<TextTexture> labels;
  renderLabels(*render, labels);
  for (auto _ : state) {
    std::vector<TextTexture> fresh;
    renderLabels(*render, fresh);
  }
}
BENCHMARK(BM_FontsNewLabels)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SoundsWarm(benchmark::State& state) {
  log::setQuiet(true);
  World world;
  auto audio = makeAudio(world, true);
  loadClips(*audio);
  for (auto _ : state) loadClips(*audio);
}
BENCHMARK(BM_SoundsWarm)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  // OpenAL opens its null device: no sound card is needed and samples are still decoded.
  setenv("ALSOFT_DRIVERS", "null", 0);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
