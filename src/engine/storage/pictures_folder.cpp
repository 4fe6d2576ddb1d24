/*
 * Works out where kept pictures go in two stages: userPicturesFolder gathers the home, the
 * environment's answer and the text of the settings file, and picturesFolderFrom turns that text
 * and home into a path. The second stage reads neither the environment nor the disk, so its result
 * depends on its arguments alone. An empty path stands for "no answer" and leads on to the next
 * choice.
 */
#include "engine/storage/pictures_folder.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The folder a value of the line names: "$HOME/..." or an absolute path, in double quotes;
// "" for anything else, and for the home itself (which user-dirs writes for "not set").
fs::path folderOfValue(std::string_view value, const fs::path& home) {
  value = trimmed(value);
  // The size is tested first: a lone quote is both front and back, and size() - 2 would wrap
  // round.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
  value = value.substr(1, value.size() - 2);
  fs::path folder;
  if (value.rfind("$HOME", 0) == 0) {
    std::string_view rest = value.substr(5);
    // "$HOMEWORK/x" leaves "WORK/x" here, which names a different variable, so it is refused.
    if (home.empty() || (!rest.empty() && rest.front() != '/')) return {};
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    if (rest.empty()) return {};
    // The leading slashes had to go first: joining home with "/Art" would drop home and give
    // "/Art".
    folder = home / std::string(rest);
  } else if (!value.empty() && value.front() == '/') {
    folder = std::string(value);
  } else {
    return {};
  }
  folder = folder.lexically_normal();
  if (!home.empty() && folder == home.lexically_normal()) return {};
  return folder;
}

}  // namespace

fs::path picturesFolderFrom(std::string_view userDirs, const fs::path& home) {
  std::istringstream lines{std::string(userDirs)};
  fs::path found;
  for (std::string line; std::getline(lines, line);) {
    std::string_view l = trimmed(line);
    if (l.empty() || l.front() == '#') continue;
    const size_t eq = l.find('=');
    if (eq == std::string_view::npos || trimmed(l.substr(0, eq)) != "XDG_PICTURES_DIR") continue;
    // A last line that is refused also clears an earlier good one, and the fallback below then
    // applies.
    found = folderOfValue(l.substr(eq + 1), home);  // the last line counts, as in a shell
  }
  if (!found.empty()) return found;
  return home.empty() ? fs::path() : home / "Pictures";
}

fs::path userPicturesFolder() {
  const char* homeVar = std::getenv("HOME");
  const fs::path home = homeVar && fs::path(homeVar).is_absolute() ? fs::path(homeVar) : fs::path();
  if (const char* dir = std::getenv("XDG_PICTURES_DIR"); dir && fs::path(dir).is_absolute()) return dir;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const fs::path config = xdg && fs::path(xdg).is_absolute() ? fs::path(xdg)
                          : home.empty()                     ? fs::path()
                                                             : home / ".config";
  std::string text;
  if (!config.empty()) {
    // A file that cannot be opened leaves the text empty, which ends in the same fallback.
    std::ifstream in(config / "user-dirs.dirs");
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
  }
  return picturesFolderFrom(text, home);
}

}  // namespace engine
