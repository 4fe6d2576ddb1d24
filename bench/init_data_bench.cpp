// Start-up data work on the shipped data (profile read and restore, the six game-design tables,
// the translations for one language), and one profile save with and without the wait for the
// disk. Targets: start-up under 5 ms, a save without the disk wait under 2 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "data/config_service.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/resources.hpp"
#include "locale/language.hpp"

namespace fs = std::filesystem;

namespace {

// Holds a folder path unique to this process, so two runs at once don't share a profile. Declare
// it before whatever uses the folder: locals are destroyed in reverse order, so the removal then
// comes last.
struct TempFolder {
  fs::path path = fs::temp_directory_path() / ("bt-init-bench-" + std::to_string(::getpid()));
  ~TempFolder() { fs::remove_all(path); }
};

// The config must already be loaded, since the available bricks are taken from its reward table.
game::UserState playedProfile(const game::ConfigService& config) {
  game::UserState user;
  user.language = "de";
  user.availableBricks = config.GetBrickRewards(2, nullptr);
  user.unlockedIntroIds = {"brick_heavy", "brick_sticky"};
  user.sessions = 12;
  user.currentHighscore = user.prevOldHighscore = 57;
  user.winningBrickId = "";
  return user;
}

void BM_StartUpData(benchmark::State& state) {
  engine::log::setQuiet(true);
  TempFolder temp;
  engine::DataFolder folder(temp.path.string());
  const engine::Resources resources(BT_ASSETS_DIR);
  {
    // Seeds the profile once, untimed. The scope ends this config, so the loop below starts from
    // its own.
    game::ConfigService config;
    config.Load(resources);
    game::StorageService(folder).Save(playedProfile(config));
  }
  for (auto _ : state) {
    // New objects on every pass, so parsing and restoring never start from an already filled
    // config or user.
    game::StorageService storage(folder);
    game::UserState user;
    game::ConfigService config;
    const std::string text = storage.Load();
    config.Load(resources);
    // The empty check comes first, so Restore only ever sees text that was read.
    if (text.empty() || !storage.Restore(text, user)) state.SkipWithError("profile did not restore");
    // Must follow Restore: the language comes from the profile, here "de", and is set before its
    // texts are loaded.
    game::Language::SetCurrent(user.language);
    game::Language::LoadTranslations(resources);
    benchmark::DoNotOptimize(game::Language::GetText("ui.play"));
  }
}
BENCHMARK(BM_StartUpData)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ProfileSave(benchmark::State& state) {
  engine::log::setQuiet(true);
  TempFolder temp;
  engine::DataFolder folder(temp.path.string());
  game::ConfigService config;
  config.Load(engine::Resources(BT_ASSETS_DIR));
  game::StorageService storage(folder);
  storage.SetSyncToDisk(state.range(0) != 0);
  game::UserState user = playedProfile(config);
  for (auto _ : state) {
    // Changes the profile before each save: 13 on the first pass, then 14.
    ++user.sessions;
    if (!storage.Save(user)) state.SkipWithError("save failed");
  }
  state.SetLabel(state.range(0) ? "with flush to disk" : "without flush");
}
BENCHMARK(BM_ProfileSave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
