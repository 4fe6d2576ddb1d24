// The whole start-up chain through the app's own context: "INIT_USER" dispatched on a started
// GameContext over a world with the Platform and Audio (simulated) services the commands use.
// The chain reads the profile, loads the game-design tables ("INIT_CONFIG"), restores the
// profile or makes and saves a new one, and loads the language's texts ("INIT_LANGUAGES").
// Returning player: a saved profile is there. New player: none; the new profile is saved with
// the wait for the disk as the app does (arg 1) or without it (arg 0).
// Then one profile save (StorageService::Save) with and without the flush to disk.
// Targets: the chain under 5 ms; a save without the flush under 2 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "root/game_context.hpp"
#include "app/event_types.hpp"
#include "data/config_service.hpp"
#include "data/singleton.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/app/platform.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/resources.hpp"
#include "locale/language.hpp"
#include "templates/bricks.hpp"

namespace fs = std::filesystem;

namespace {

/// Under the system temp folder (on this machine the same ext4 disk as the project).
struct TempFolder {
  fs::path path = fs::temp_directory_path() / ("bt-init-user-bench-" + std::to_string(::getpid()));
  TempFolder() { fs::create_directories(path); }
  ~TempFolder() { fs::remove_all(path); }
};

/// The app's world as far as the start-up commands reach: data folder, Platform, Audio, and
/// the brick templates the configuration is checked against.
std::unique_ptr<engine::World> makeWorld(const TempFolder& temp) {
  engine::WorldConfig wc;
  wc.dataFolder = temp.path.string();
  wc.seed = 1;
  auto world = std::make_unique<engine::World>(wc);
  world->addService(std::make_unique<engine::Platform>("fr"));
  engine::AudioConfig audio;
  audio.headless = true;
  world->addService(std::make_unique<engine::Audio>(world->clock(), world->resources(), audio));
  scenes::registerBrickTemplates(*world);
  return world;
}

/// A fresh world and its started context, as at launch.
struct Launch {
  std::unique_ptr<engine::World> world;
  std::unique_ptr<game::GameContext> context;
  explicit Launch(const TempFolder& temp) : world(makeWorld(temp)) {
    context = std::make_unique<game::GameContext>(*world);
    context->start();
  }
  ~Launch() { context.reset(); }
};

game::UserState playedProfile(const game::ConfigService& config) {
  game::UserState user;
  user.language = "de";
  user.availableBricks = config.GetBrickRewards(2, nullptr);
  user.unlockedIntroIds = {"brick_heavy", "brick_sticky"};
  user.sessions = 12;
  user.currentHighscore = user.prevOldHighscore = 57;
  return user;
}

void writeProfile(engine::World& world) {
  game::ConfigService config;
  config.Load(world.resources());
  game::StorageService(world.dataFolder()).Save(playedProfile(config));
}

void BM_InitUserReturning(benchmark::State& state) {
  engine::log::setQuiet(true);
  TempFolder temp;
  writeProfile(*makeWorld(temp));
  for (auto _ : state) {
    state.PauseTiming();
    auto launch = std::make_unique<Launch>(temp);
    state.ResumeTiming();
    launch->context->dispatcher().dispatch(game::EventTypes::INIT_USER);
    state.PauseTiming();
    engine::World& world = *launch->world;
    if (game::Singleton::Of(world).Get<game::UserState>().sessions != 12) state.SkipWithError("profile not restored");
    if (game::Language::Of(world).GetText("ui.play").empty()) state.SkipWithError("no texts loaded");
    launch.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InitUserReturning)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_InitUserNew(benchmark::State& state) {
  engine::log::setQuiet(true);
  TempFolder temp;
  const bool flush = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(temp.path / game::StorageService::FILENAME);
    auto launch = std::make_unique<Launch>(temp);
    launch->context->injector().get<game::StorageService>().SetSyncToDisk(flush);
    state.ResumeTiming();
    launch->context->dispatcher().dispatch(game::EventTypes::INIT_USER);
    state.PauseTiming();
    if (!fs::exists(temp.path / game::StorageService::FILENAME)) state.SkipWithError("new profile not saved");
    if (game::Language::Of(*launch->world).GetCurrent() != "fr") state.SkipWithError("system language not taken");
    launch.reset();
    state.ResumeTiming();
  }
  state.SetLabel(flush ? "save with flush to disk (as the app)" : "save without flush");
}
BENCHMARK(BM_InitUserNew)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ProfileSave(benchmark::State& state) {
  engine::log::setQuiet(true);
  TempFolder temp;
  auto world = makeWorld(temp);
  game::ConfigService config;
  config.Load(world->resources());
  game::StorageService storage(world->dataFolder());
  storage.SetSyncToDisk(state.range(0) != 0);
  game::UserState user = playedProfile(config);
  for (auto _ : state) {
    ++user.sessions;
    if (!storage.Save(user)) state.SkipWithError("save failed");
  }
  state.SetLabel(state.range(0) ? "with flush to disk" : "without flush");
}
BENCHMARK(BM_ProfileSave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
