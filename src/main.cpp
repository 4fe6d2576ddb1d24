// Brick Tower: options, the scenes, and the app loop.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/scene_names.hpp"
#include "bot/event_tap.hpp"
#include "bot/monkey.hpp"
#include "bot/play_bot.hpp"
#include "data/data_check.hpp"
#include "data/media_check.hpp"
#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "engine/core/memory.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/resource_root.hpp"
#include "scenes/scenes.hpp"
#include "templates/bricks.hpp"
#include "templates/rigs.hpp"

namespace {

constexpr int kBadUsage = 2;

const CLI::Validator kNotNegative(
    [](const std::string& value) -> std::string {
      return !value.empty() && value[0] == '-' ? "must be 0 or more, not " + value : "";
    },
    "");

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Brick Tower: build the tallest tower you can."};
  engine::AppConfig config;
  config.windowTitle = "Brick Tower";
  config.windowIcon = "art/icon.svg";
  std::string scriptPath, logFile;
  bool checkData = false, playBot = false;
  cli.add_flag("--headless", config.headless, "no window, no sound device, fixed frame time");
  cli.add_option("--data-dir", config.dataDir, "folder for the profile and preferences")->type_name("DIR");
  std::string dataRoot;
  cli.add_option("--data-root", dataRoot,
                 std::string("folder of the game's data (default: ") + engine::kDataRootVariable +
                     ", else found beside the program)")
      ->type_name("DIR");
  cli.add_option("--seed", config.seed, "seed for the random numbers")->type_name("N");
  cli.add_option("--lang", config.language, "pretend the system language is CODE (de, is, ja...)")
      ->type_name("CODE");
  cli.add_option("--frames", config.maxFrames, "quit after N frames")
      ->type_name("N")
      ->check(kNotNegative);
  cli.add_option("--seconds", config.maxSeconds, "quit after S seconds of frame time")
      ->type_name("S")
      ->check(kNotNegative);
  cli.add_option("--script", scriptPath, "play timed input lines from FILE")->type_name("FILE");
  cli.add_option("--screenshot", config.screenshotAtQuit, "save the last frame as a PNG at quit")
      ->type_name("FILE");
  cli.add_option("--log-file", logFile, "also write the log to FILE")->type_name("FILE");
  cli.add_option("--frame-times", config.frameTimesFile,
                 "write each frame's time and the work in it to FILE, and a summary at quit")
      ->type_name("FILE");
  cli.add_flag("--bot", playBot, "a bot plays runs to the end");
  cli.add_flag("--dev", config.developmentMode, "development keys (A ends the run at once)");
  long monkeyInputs = -1;
  cli.add_option("--monkey", monkeyInputs, "a monkey plays N random inputs of a child, then quits; "
                                           "a soft-lock or an address opened without the gate fails")
      ->type_name("N")
      ->check(kNotNegative);
  cli.add_option("--record", config.recordPath, "write every input as script lines to FILE")->type_name("FILE");
  std::string eventLog;
  cli.add_option("--event-log", eventLog, "write every game event to FILE")->type_name("FILE");
  bool reportMemory = false;
  cli.add_flag("--report-memory", reportMemory, "print resident memory after the first frame and at quit");
  cli.add_flag("--check-data", checkData, "check every data file the game reads");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int status = cli.exit(e);
    return status == 0 ? 0 : kBadUsage;
  }

  if (!logFile.empty()) engine::log::setFile(logFile);

  if (!dataRoot.empty()) config.resourceRoot = dataRoot;
  if (config.resourceRoot.empty()) {
    std::cerr << "bricktower: cannot find the game's data: name its folder with --data-root DIR or "
              << engine::kDataRootVariable << "\n";
    return kBadUsage;
  }
  if (std::error_code ec; !std::filesystem::is_directory(config.resourceRoot, ec)) {
    std::cerr << "bricktower: the data folder " << config.resourceRoot << " does not exist\n";
    return kBadUsage;
  }
  if (const auto missing = engine::missingResourceEntries(config.resourceRoot); !missing.empty()) {
    std::cerr << "bricktower: the data folder " << config.resourceRoot << " is incomplete; missing:";
    for (const auto& entry : missing) std::cerr << " " << entry;
    std::cerr << "\n";
    return kBadUsage;
  }

  if (checkData) {
    engine::AppConfig quiet;
    quiet.headless = true;
    quiet.noDataFolder = true;
    quiet.resourceRoot = config.resourceRoot;
    engine::log::setQuiet(true);
    engine::App app(quiet);
    scenes::registerAll(app.world());
    // The files the templates read are checked by the templates' own readers.
    std::vector<game::DataProblem> templateProblems = scenes::checkBrickData(app.world().resources());
    for (auto& problem : scenes::checkRigs(app.world().resources())) templateProblems.push_back(std::move(problem));
    for (auto& problem : game::checkMedia(config.resourceRoot)) templateProblems.push_back(std::move(problem));
    engine::log::setQuiet(false);
    return game::runDataCheck(
        config.resourceRoot,
        [&](const std::string& id) { return app.world().templates().has("Bricks/" + id); },
        std::cout, templateProblems);
  }

  if (!scriptPath.empty()) {
    std::string text;
    if (!readFile(scriptPath, text)) {
      std::cerr << "bricktower: cannot read the script " << scriptPath << "\n";
      return kBadUsage;
    }
    engine::ScriptError error;
    config.script = engine::parseScript(text, &error);
    if (!config.script) {
      std::cerr << "bricktower: " << scriptPath << " " << error.message << "\n";
      return kBadUsage;
    }
  }

  // A folder given by hand that cannot hold the profile is a bad option. The user's own data
  // folder failing still lets the child play, with the failure and every failed save logged.
  if (std::string whyNot; !config.dataDir.empty() && !engine::DataFolder::prepare(config.dataDir, &whyNot)) {
    std::cerr << "bricktower: cannot use the data folder " << config.dataDir << ": " << whyNot << "\n";
    return kBadUsage;
  }

  if (!config.frameTimesFile.empty() && !std::ofstream(config.frameTimesFile)) {
    std::cerr << "bricktower: cannot write the frame times to " << config.frameTimesFile << "\n";
    return kBadUsage;
  }

  engine::App app(config);
  scenes::registerAll(app.world());
  if (playBot) bot::attachBot(app);
  std::shared_ptr<const bot::MonkeyResult> monkey;
  if (monkeyInputs >= 0) monkey = bot::attachMonkey(app, {.inputs = monkeyInputs, .seed = app.seed()});
  app.world().scenes().loadNow(game::SceneNames::Init);
  if (!eventLog.empty() && !bot::attachEventLog(app, eventLog)) {
    std::cerr << "bricktower: cannot write the event log " << eventLog << "\n";
    return kBadUsage;
  }
  size_t residentAtStart = 0;
  if (reportMemory) {
    app.frame();
    residentAtStart = engine::residentKilobytes();
  }
  const int status = app.run();
  if (monkey) bot::printMonkeySummary(*monkey, app.time());
  if (reportMemory)
    std::printf("memory: resident %zu KB after the first frame, %zu KB at quit, peak %zu KB\n", residentAtStart,
                engine::residentKilobytes(), engine::peakResidentKilobytes());
  return monkey && monkey->failed() ? 1 : status;
}
