// The user's own folder for a program's profile and preferences, after the XDG base directory
// rules: $XDG_DATA_HOME/NAME, or ~/.local/share/NAME; the program gives the name.
#pragma once

#include <filesystem>

namespace engine {

/// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share; "" when neither is set.
std::filesystem::path userDataHome();

/// $XDG_CACHE_HOME when it is an absolute path, else $HOME/.cache; "" when neither is set.
std::filesystem::path userCacheHome();

/// The folder `name` inside `userDataHome()` ("" when there is none). Not created here.
std::filesystem::path userDataFolder(const std::filesystem::path& name);

/// An earlier version kept the profile in `<data home>/<earlier>` (a path of one or two folders,
/// say maker and game). When that folder exists and `current` holds no profile or preferences
/// yet, everything in it is moved into `current` (created if needed) and the emptied old folders
/// are removed. A folder that already holds a profile is never overwritten: the old one is left
/// where it is. False when something could not be moved (what could not be moved stays in the
/// old folder).
bool adoptEarlierDataFolder(const std::filesystem::path& dataHome, const std::filesystem::path& earlier,
                            const std::filesystem::path& current);

}  // namespace engine
