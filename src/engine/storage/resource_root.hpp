// Where the game's read-only data folder is. Nothing is compiled in: the folder is named on the
// command line or in BRICKTOWER_DATA, or found from the running program's own place:
//   <prefix>/bin/bricktower        -> <prefix>/share/bricktower   (installed)
//   <prefix>/games/bricktower      -> <prefix>/share/games/bricktower (installed as Debian's games)
//   build/<preset>/.../program     -> build/<preset>/assets        (the build tree's link)
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The environment variable that names the data folder.
inline constexpr const char* kDataRootVariable = "BRICKTOWER_DATA";

/// What a data folder must hold for the game to start; empty when `root` holds all of it.
std::vector<std::string> missingResourceEntries(const std::filesystem::path& root);

/// The data folder for a program that lives in `programFolder`: an installed place beside it,
/// or a build tree's `assets` link in it or up to two folders above it. Nothing when none holds
/// every entry the game needs.
std::optional<std::filesystem::path> findResourceRoot(const std::filesystem::path& programFolder);

/// The folder of the running program ("" when the system does not say).
std::filesystem::path runningProgramFolder();

/// BRICKTOWER_DATA when set, else what `findResourceRoot` finds for the running program, else "".
/// Looked up once per process.
const std::string& defaultResourceRoot();

}  // namespace engine
