// Brick Tower: options, what is checked before the game starts, the scenes, and the app loop.
#include <CLI/CLI.hpp>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>

#include "app/scene_names.hpp"
#include "bot/event_tap.hpp"
#include "bot/monkey.hpp"
#include "bot/play_bot.hpp"
#include "data/data_check.hpp"
#include "data/device_settings.hpp"
#include "data/media_check.hpp"
#include "engine/app/app.hpp"
#include "engine/app/display_check.hpp"
#include "engine/app/platform.hpp"
#include "engine/core/log.hpp"
#include "engine/core/memory.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/resource_root.hpp"
#include "locale/language.hpp"
#include "locale/language_helper.hpp"
#include "scenes/scenes.hpp"
#include "templates/bricks.hpp"
#include "templates/rigs.hpp"

namespace {

namespace fs = std::filesystem;

// Exit status for a refused command line, for anything prepare turns down and for an event log
// that cannot be opened. It differs from the 1 that main returns when the monkey run failed.
constexpr int kBadUsage = 2;

// CLI11 runs these on an option's text before converting it; the conversion alone would clamp a
// number too large for its type without a word, and read "nan" or "1e400" as seconds that never
// pass.

// A whole number from 0 to `largest`.
CLI::Validator wholeNumber(uint64_t largest) {
  // CLI11 takes an empty string as "accepted" and other text as the complaint. `largest` is
  // captured by value because the validator outlives this call.
  return CLI::Validator(
      [largest](const std::string& text) -> std::string {
        uint64_t value = 0;
        // from_chars skips no spaces and, for an unsigned type, takes no sign, so " 5", "+5" and
        // "-1" all fail in `ec`. A number past 64 bits fails there too. "12x" parses as 12 but
        // leaves `end` at the x, which is why `end` is compared with the end of the text.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value > largest)
          return "must be a whole number from 0 to " + std::to_string(largest) + ", not '" + text + "'";
        return "";
      },
      "");
}

const CLI::Validator kSeconds(
    [](const std::string& text) -> std::string {
      double value = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
      // from_chars reads "inf" and "nan" as valid doubles, hence the isfinite test, while "1e400"
      // already fails in `ec` as out of range. "0.5" passes; "-1" parses and is then turned down
      // by its sign.
      if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
        return "must be a number of seconds, 0 or more, not '" + text + "'";
      return "";
    },
    "");

// An empty folder or file name would quietly mean "none" (for --data-dir: the player's own
// profile).
const CLI::Validator kNamed(
    [](const std::string& text) -> std::string { return text.empty() ? "needs a name, not ''" : ""; }, "");

// Where this game keeps things, handed down to the engine: its folder in the user's data home
// (and the one the earlier maker's version used there), the name its data is installed under,
// and the variable that names the data folder instead.
constexpr const char* kUserFolder = "bricktower";
constexpr const char* kEarlierUserFolder = "Marrowby/BrickTower";
constexpr const char* kInstalledName = "bricktower";
constexpr const char* kDataRootVariable = "BRICKTOWER_DATA";

// BRICKTOWER_DATA when set, else the data installed beside the program or the build tree's.
std::string gameResourceRoot() {
  // A variable that is set but empty counts as not set, and the search goes on to the installed
  // data.
  if (const char* named = std::getenv(kDataRootVariable); named && *named) return named;
  const auto found = engine::findResourceRoot(engine::runningProgramFolder(), kInstalledName);
  // An empty result is no error yet: --data-root may still name a folder, and prepare refuses only
  // when neither gave one.
  return found ? found->string() : std::string();
}

struct Options {
  engine::AppConfig config;
  std::string dataRoot, scriptPath, logFile, eventLog, botSkill, botInput;
  bool checkData = false, playBot = false, reportMemory = false, verbose = false, calm = false,
       playWithoutDragging = false;
  // Below 0 means no monkey. The option's validator admits only 0 and up, so -1 can come from this
  // default alone, and "--monkey 0" still attaches one.
  long monkeyInputs = -1;
};

// Why the file at `path` cannot be written, or "". Looked at before the game starts: a
// screenshot is written only at quit, too late to say its folder is missing.
std::string whyNotWritable(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  // A bare name such as "shot.png" has no parent path; it lands in the current folder, so that is
  // the one to look at.
  if (folder.empty()) folder = ".";
  std::error_code ec;
  // With an error_code these calls report trouble as false instead of throwing, so a folder that
  // cannot be examined is told to the player like a missing one.
  if (!fs::is_directory(folder, ec)) return "the folder " + folder.string() + " does not exist";
  if (fs::is_directory(path, ec)) return "it is a folder";
  // Making a new file needs write permission on its folder, whereas writing over an existing one
  // does not, so the folder's permission is asked only when the file is not there.
  if (!fs::exists(path, ec) && ::access(folder.c_str(), W_OK) != 0)
    return "the folder " + folder.string() + " cannot be written in";
  return "";
}

// Tells when --lang names a language the game cannot speak, which falls back to English.
void warnOfFallbackLanguage(const std::string& code) {
  // Empty means --lang was not given, so there is nothing to warn about.
  if (code.empty()) return;
  // Two steps: the code becomes a system language name, and that name becomes the code the game
  // keeps its texts under. Only the second is looked up in the supported list. The warning changes
  // nothing in the options.
  const std::string language = engine::systemLanguageFromIso(code);
  const std::string spoken = game::LanguageHelper::CodeFor(language);
  const auto supported = game::Language{}.supportedLanguages;
  if (language == "Unknown")
    engine::log::warning("--lang " + code + " is not a language code; falling back to English");
  else if (std::find(supported.begin(), supported.end(), spoken) == supported.end())
    engine::log::warning("--lang " + code + ": there are no texts in " + language + "; falling back to English");
}

// Builds a headless app, without a data folder, just to have the templates registered and the
// resources readable; no scene is loaded and no frame runs. The result is the program's exit
// status.
int checkData(const std::string& resourceRoot) {
  engine::AppConfig quiet;
  quiet.headless = true;
  quiet.noDataFolder = true;
  quiet.resourceRoot = resourceRoot;
  // Quiet from the app's start-up through the template, rig and media checks, whose problems are
  // gathered in one list instead. The log speaks again before runDataCheck prints its report to
  // standard output.
  engine::log::setQuiet(true);
  engine::App app(quiet);
  scenes::registerAll(app.world());
  // The files the templates read are checked by the templates' own readers.
  std::vector<game::DataProblem> templateProblems = scenes::checkBrickData(app.world().resources());
  for (auto& problem : scenes::checkRigs(app.world().resources())) templateProblems.push_back(std::move(problem));
  for (auto& problem : game::checkMedia(resourceRoot)) templateProblems.push_back(std::move(problem));
  engine::log::setQuiet(false);
  // The callback tells whether a brick id has a registered template: the id "x" is looked up as
  // "Bricks/x". It reads the world of `app`, so the app has to live until this call returns.
  return game::runDataCheck(
      resourceRoot, [&](const std::string& id) { return app.world().templates().has("Bricks/" + id); }, std::cout,
      templateProblems);
}

// Returns false so that a check can print its message and fail in one statement, `return
// refuse(...)`.
bool refuse(const std::string& message) {
  std::cerr << "bricktower: " << message << "\n";
  return false;
}

// Everything that can be known wrong before the game starts, each a message; false if any.
bool prepare(Options& o) {
  // The log file comes first, so that what the later steps log, such as the language warning, is
  // written to it as well.
  if (!o.logFile.empty()) {
    if (const std::string why = whyNotWritable(o.logFile); !why.empty())
      return refuse("cannot write the log to " + o.logFile + ": " + why);
    if (!engine::log::setFile(o.logFile)) return refuse("cannot write the log to " + o.logFile);
  }

  engine::AppConfig& config = o.config;
  // --data-root wins over both the environment variable and the installed data, which main put in
  // resourceRoot before parsing.
  if (!o.dataRoot.empty()) config.resourceRoot = o.dataRoot;
  if (config.resourceRoot.empty())
    return refuse(std::string("cannot find the game's data: name its folder with --data-root DIR or ") +
                  kDataRootVariable);
  if (std::error_code ec; !fs::is_directory(config.resourceRoot, ec))
    return refuse("the data folder " + config.resourceRoot + " does not exist");
  // All missing entries are named in one message, so that an incomplete folder can be repaired in
  // one go. Each entry brings its own leading space: "missing: a b".
  if (const auto missing = engine::missingResourceEntries(config.resourceRoot); !missing.empty()) {
    std::string list;
    for (const auto& entry : missing) list += " " + entry;
    return refuse("the data folder " + config.resourceRoot + " is incomplete; missing:" + list);
  }
  // Checking the data needs only the data folder and the log. Leaving here skips the script, the
  // profile, the output files and the window, so the check also runs on a machine without a
  // display.
  if (o.checkData) return true;

  warnOfFallbackLanguage(config.language);

  if (!o.scriptPath.empty()) {
    std::string why;
    // The script is read and parsed now, so an unreadable file or a bad line is reported before a
    // window opens. Only the parsed form goes into the config.
    const std::optional<std::string> text = engine::readScriptFile(o.scriptPath, &why);
    if (!text) return refuse("cannot read the script " + o.scriptPath + ": " + why);
    engine::ScriptError error;
    config.script = engine::parseScript(*text, &error);
    if (!config.script) return refuse(o.scriptPath + " " + error.message);
  }

  // A folder given by hand that cannot hold the profile is a bad option. The user's own data
  // folder failing still lets the child play, with the failure and every failed save logged.
  if (std::string whyNot; !config.dataDir.empty() && !engine::DataFolder::prepare(config.dataDir, &whyNot))
    return refuse("cannot use the data folder " + config.dataDir + ": " + whyNot);

  // The pairs point at the strings inside the options, where an empty path means that output was
  // not asked for. The log is not among them, having been checked at the top.
  const std::pair<const char*, const std::string*> outputs[] = {
      {"the screenshot", &config.screenshotAtQuit},
      {"the recording", &config.recordPath},
      {"the frame times", &config.frameTimesFile},
      {"the event log", &o.eventLog},
  };
  for (const auto& [what, path] : outputs) {
    if (path->empty()) continue;
    if (const std::string why = whyNotWritable(*path); !why.empty())
      return refuse(std::string("cannot write ") + what + " to " + *path + ": " + why);
  }
  // Opening the file is the test itself: it creates the file, or empties one that exists, and the
  // temporary stream closes it again at once.
  if (!config.frameTimesFile.empty() && !std::ofstream(config.frameTimesFile))
    return refuse("cannot write the frame times to " + config.frameTimesFile);

  // The display is looked at last and only when a window is wanted, so a wrong option is reported
  // before a missing display.
  if (!config.headless) {
    if (const std::string why = engine::whyNoDisplay(); !why.empty())
      return refuse("cannot open the game's window: " + why +
                    ".\nTo play without a window: bricktower --headless --bot --seconds 60 "
                    "(or --headless --script FILE; see --help)");
  }
  return true;
}

}  // namespace

// Parses the options, lets prepare refuse what cannot work, then builds the app, registers the
// templates and scenes, attaches bot and monkey, loads the first scene and runs. The exit status
// starts as the app's own; an output not written in full replaces it, and a failed monkey run
// overrides both with 1.
int main(int argc, char** argv) {
  CLI::App cli{"Brick Tower: build the tallest tower you can."};
  cli.set_version_flag("--version", std::string("Brick Tower ") + BT_VERSION, "print the name and version and exit");
  Options o;
  engine::AppConfig& config = o.config;
  config.windowTitle = "Brick Tower";
  config.windowIcon = "art/icon.svg";
  // Set before parsing as the default; prepare replaces it when --data-root is given.
  config.resourceRoot = gameResourceRoot();
  config.userFolder = kUserFolder;
  config.earlierUserFolder = kEarlierUserFolder;
  // Keeps a number within what a `long` such as monkeyInputs can hold. With a 64-bit long that is
  // 9223372036854775807, about half of what --seed accepts.
  constexpr auto kLargestLong = uint64_t(std::numeric_limits<long>::max());
  cli.add_flag("--headless", config.headless, "no window, no sound device, fixed frame time");
  cli.add_option("--data-dir", config.dataDir, "folder for the profile and preferences")
      ->type_name("DIR")
      ->check(kNamed);
  cli.add_option("--data-root", o.dataRoot,
                 std::string("folder of the game's data (default: ") + kDataRootVariable +
                     ", else found beside the program)")
      ->type_name("DIR")
      ->check(kNamed);
  cli.add_option("--seed", config.seed, "seed for the random numbers")
      ->type_name("N")
      ->check(wholeNumber(std::numeric_limits<uint64_t>::max()));
  cli.add_option("--lang", config.language, "pretend the system language is CODE (de, is, ja...)")->type_name("CODE");
  cli.add_option("--frames", config.maxFrames, "quit after N frames")->type_name("N")->check(wholeNumber(kLargestLong));
  cli.add_option("--seconds", config.maxSeconds, "quit after S seconds of frame time")->type_name("S")->check(kSeconds);
  cli.add_option("--script", o.scriptPath, "play timed input lines from FILE")->type_name("FILE")->check(kNamed);
  cli.add_option("--screenshot", config.screenshotAtQuit, "save the last frame as a PNG at quit")
      ->type_name("FILE")
      ->check(kNamed);
  cli.add_option("--log-file", o.logFile, "also write the log to FILE")->type_name("FILE")->check(kNamed);
  cli.add_flag("--verbose", o.verbose, "print the log's plain lines too (start-up steps, the sound device)");
  cli.add_option("--frame-times", config.frameTimesFile,
                 "write each frame's time and the work in it to FILE, and a summary at quit")
      ->type_name("FILE")
      ->check(kNamed);
  cli.add_flag("--bot", o.playBot, "a bot plays runs to the end");
  // The membership check matters later on: main dereferences the result of skillNamed without
  // testing it, and relies on it knowing each name in skillNames. The same holds for --bot-input
  // and inputNames.
  cli.add_option("--bot-skill", o.botSkill,
                 "the bot plays with the hand of a four-year-old, a six-year-old or a grown-up (implies --bot)")
      ->type_name("LEVEL")
      ->check(CLI::IsMember(bot::skillNames()));
  cli.add_option("--bot-input", o.botInput,
                 "the bot steers by dragging, by tapping or with the single switch (implies --bot; tap and "
                 "switch also set the device to play without dragging)")
      ->type_name("FORM")
      ->check(CLI::IsMember(bot::inputNames()));
  cli.add_flag("--play-without-dragging", o.playWithoutDragging,
               "set the device to play without dragging (taps and the single switch steer; kept in the preferences)");
  cli.add_flag("--dev", config.developmentMode, "development keys (A ends the run at once)");
  cli.add_flag("--calm", o.calm, "turn calm mode on and keep it on (a setting of the device)");
  cli.add_option("--monkey", o.monkeyInputs,
                 "a monkey plays N random inputs of a child, then quits; "
                 "a soft-lock or an address opened without the gate fails")
      ->type_name("N")
      ->check(wholeNumber(kLargestLong));
  cli.add_option("--record", config.recordPath, "write every input as script lines to FILE")
      ->type_name("FILE")
      ->check(kNamed);
  cli.add_option("--event-log", o.eventLog, "write every game event to FILE")->type_name("FILE")->check(kNamed);
  cli.add_flag("--report-memory", o.reportMemory, "print resident memory after the first frame and at quit");
  cli.add_flag("--check-data", o.checkData, "check every data file the game reads");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version arrive here as exceptions too. exit prints their text and returns 0,
    // which is kept; each other CLI11 status is folded into kBadUsage.
    const int status = cli.exit(e);
    return status == 0 ? 0 : kBadUsage;
  }
  engine::log::setVerbose(o.verbose);

  if (!prepare(o)) return kBadUsage;
  // prepare has already settled resourceRoot, so the check reads the same folder the game would.
  if (o.checkData) return checkData(config.resourceRoot);

  engine::App app(config);
  // Without the flag the stored setting is left alone: the option can turn calm mode on but never
  // off.
  if (o.calm) game::DeviceSettings::Of(app.world()).setCalmMode(true);
  // Has to come before loadNow, which asks for the first scene by name.
  scenes::registerAll(app.world());
  // No --bot-input means dragging, which also keeps the device setting below from being touched
  // unless its own flag is given.
  const bot::Input botInput = o.botInput.empty() ? bot::Input::Drag : *bot::inputNamed(o.botInput);
  // A parent's choice, stored like the one the settings make; the bot's taps and presses need it.
  if (o.playWithoutDragging || botInput != bot::Input::Drag)
    game::DeviceSettings::Of(app.world()).setPlayWithoutDragging(true);
  // One bot at most. A named skill decides first; --bot or --bot-input without a skill gets the
  // default one, so "--bot-input tap" alone still starts a bot; with none of the three, nobody
  // plays for the child.
  if (!o.botSkill.empty()) bot::attachBot(app, *bot::skillNamed(o.botSkill), botInput);
  else if (o.playBot || !o.botInput.empty())
    bot::attachBot(app, {}, botInput);
  std::shared_ptr<const bot::MonkeyResult> monkey;
  // The monkey takes the app's seed, so its choices are tied to the same number as the run. The
  // result is shared: it is read only after app.run returns.
  if (o.monkeyInputs >= 0) monkey = bot::attachMonkey(app, {.inputs = o.monkeyInputs, .seed = app.seed()});
  app.world().scenes().loadNow(game::SceneNames::Init);
  std::shared_ptr<const std::ostream> eventLog;
  if (!o.eventLog.empty() && !(eventLog = bot::attachEventLog(app, o.eventLog))) {
    std::cerr << "bricktower: cannot write the event log " << o.eventLog << "\n";
    return kBadUsage;
  }
  size_t residentAtStart = 0;
  if (o.reportMemory) {
    // One frame is run by hand, before the loop, so that the first figure includes what loading
    // and drawing the first scene took.
    app.frame();
    residentAtStart = engine::residentKilobytes();
  }
  int status = app.run();
  if (monkey) bot::printMonkeySummary(*monkey, app.time());
  if (o.reportMemory)
    std::printf("memory: resident %zu KB after the first frame, %zu KB at quit, peak %zu KB\n", residentAtStart,
                engine::residentKilobytes(), engine::peakResidentKilobytes());
  // A failed write leaves the stream in a failed state until it is cleared, so testing it once
  // after the run is enough.
  if (eventLog && !*eventLog) {
    engine::log::error("the event log " + o.eventLog + " could not be written in full");
    status = engine::kOutputNotWritten;
  }
  if (!o.logFile.empty() && !engine::log::fileWritten()) {
    // The log file cannot take the news of its own loss.
    std::cerr << "bricktower: the log " << o.logFile << " could not be written in full\n";
    status = engine::kOutputNotWritten;
  }
  // Comes last so that a failed monkey run is reported as 1 even when an output was not written in
  // full.
  if (monkey && monkey->failed()) return 1;
  return status;
}
