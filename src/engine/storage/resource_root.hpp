// Where a program's read-only data folder is. Nothing is compiled in: the program names the
// folder, or it is found from the running program's own place and the name it is installed as:
//   <prefix>/bin/NAME              -> <prefix>/share/NAME        (installed)
//   <prefix>/games/NAME            -> <prefix>/share/games/NAME  (installed as Debian's games are)
//   build/<preset>/.../program     -> build/<preset>/assets      (the build tree's link)
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a data folder must hold for the game to start; empty when `root` holds all of it.
std::vector<std::string> missingResourceEntries(const std::filesystem::path& root);

/// The data folder for a program that lives in `programFolder`: the place beside it where data
/// installed as `installedName` lies (none when the name is empty), or a build tree's `assets`
/// link in it or up to two folders above it. Nothing when none holds every entry needed.
std::optional<std::filesystem::path> findResourceRoot(const std::filesystem::path& programFolder,
                                                      std::string_view installedName = {});

/// The folder of the running program ("" when the system does not say).
std::filesystem::path runningProgramFolder();

/// The build tree's data folder for the running program (tests, benchmarks), else "". The
/// program itself hands its own down (see AppConfig). Looked up once per process.
const std::string& defaultResourceRoot();

}  // namespace engine
