#include "engine/storage/resource_root.hpp"

#include <array>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Files and folders without which the game cannot show its first screen. A data folder that
// lacks one is reported whole instead of failing later behind a blank window.
constexpr std::array kRequiredEntries = {
    "config/bricks.json",
    "config/global.json",
    "config/milestones.json",
    "config/herolevel.json",
    "config/tutorial.json",
    "config/sessions.json",
    "locale/translations.json",
    "Bricks",
    "art",
    "fonts",
    "sounds",
};

}  // namespace

std::vector<std::string> missingResourceEntries(const fs::path& root) {
  std::vector<std::string> missing;
  for (const char* entry : kRequiredEntries) {
    std::error_code ec;
    // An entry that cannot be looked at counts as missing, since `exists` returns false on an
    // error.
    if (!fs::exists(root / entry, ec)) missing.emplace_back(entry);
  }
  return missing;
}

std::optional<fs::path> findResourceRoot(const fs::path& programFolder, std::string_view installedName) {
  if (programFolder.empty()) return std::nullopt;
  const auto usable = [](const fs::path& p) { return missingResourceEntries(p).empty(); };
  // Installed: <prefix>/bin beside <prefix>/share/NAME, or <prefix>/games beside
  // <prefix>/share/games/NAME as Debian's games are.
  if (!installedName.empty()) {
    const fs::path share = programFolder.parent_path() / "share";
    for (const fs::path& installed : {share / installedName, share / "games" / installedName})
      if (usable(installed)) return installed.lexically_normal();
  }
  fs::path folder = programFolder;
  for (int up = 0; up <= 2 && !folder.empty(); ++up, folder = folder.parent_path()) {
    if (usable(folder / "assets")) return (folder / "assets").lexically_normal();
    if (folder == folder.parent_path()) break;
  }
  return std::nullopt;
}

fs::path runningProgramFolder() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);  // Linux: the real file
  return ec ? fs::path() : program.parent_path();
}

const std::string& defaultResourceRoot() {
  static const std::string root = [] {
    const auto found = findResourceRoot(runningProgramFolder());
    return found ? found->string() : std::string();
  }();
  return root;
}

}  // namespace engine
