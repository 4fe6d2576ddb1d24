/*
 * Finds the per-user data and cache folders from the environment and moves an earlier profile into
 * the current folder. adoptEarlierDataFolder moves entry by entry and keeps going after a failure,
 * so a partial move leaves the rest in the old folder and returns false. Having nothing to move
 * counts as success.
 */
#include "engine/storage/user_data_folder.hpp"

#include <cstdlib>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool holdsSaves(const fs::path& folder) {
  std::error_code ec;
  return fs::exists(folder / "user.json", ec) || fs::exists(folder / "prefs.json", ec);
}

// A rename when both lie on one file system; otherwise a copy that is removed only once whole.
bool moveEntry(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return true;
  // Reached when the rename failed, as it does across file systems; recursive is needed for
  // entries that are folders.
  fs::copy(from, to, fs::copy_options::recursive, ec);
  if (ec) {
    log::error("cannot move " + from.string() + " to " + to.string() + ": " + ec.message());
    // Clears the partial copy, so that it does not block a later attempt as an existing target.
    // The message is logged before this, since the call overwrites ec.
    fs::remove_all(to, ec);
    return false;
  }
  fs::remove_all(from, ec);
  return true;
}

}  // namespace

fs::path userCacheHome() {
  // A variable set to "" is not an absolute path either, so it falls through to HOME.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && fs::path(xdg).is_absolute()) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache";
  return {};
}

fs::path userDataHome() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share";
  return {};
}

fs::path userDataFolder(const fs::path& name) {
  const fs::path home = userDataHome();
  return home.empty() || name.empty() ? fs::path() : home / name;
}

bool adoptEarlierDataFolder(const fs::path& dataHome, const fs::path& earlierName, const fs::path& current) {
  if (dataHome.empty() || earlierName.empty()) return true;
  const fs::path earlier = dataHome / earlierName;
  std::error_code ec;
  // The same folder under two names must stop here, or its own entries would be taken for clashes.
  if (!fs::is_directory(earlier, ec) || fs::equivalent(earlier, current, ec)) return true;
  if (holdsSaves(current)) {
    log::warning("an earlier profile folder is left as it is: " + earlier.string());
    return true;
  }
  fs::create_directories(current, ec);
  if (ec) {
    log::error("cannot create " + current.string() + ": " + ec.message());
    return false;
  }
  std::vector<fs::path> entries;  // listed first: the folder changes while they move
  for (const auto& entry : fs::directory_iterator(earlier, ec)) entries.push_back(entry.path());
  bool whole = !ec;
  for (const fs::path& entry : entries) {
    const fs::path target = current / entry.filename();
    if (fs::exists(target, ec)) {  // never over something already there
      whole = false;
      continue;
    }
    // moveEntry stands on the left of && so that it still runs once whole is false.
    whole = moveEntry(entry, target) && whole;
  }
  if (whole) {
    fs::remove(earlier, ec);
    // For "maker/game" the parent is the maker's folder; for a one-part name it is dataHome, which
    // must stay.
    if (earlier.parent_path() != dataHome) fs::remove(earlier.parent_path(), ec);  // only when empty
    log::info("profile moved from " + earlier.string() + " to " + current.string());
  }
  return whole;
}

}  // namespace engine
