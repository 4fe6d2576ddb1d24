// The user's own pictures folder, where a picture the user asks to keep goes: after the XDG
// user-dirs rules, XDG_PICTURES_DIR (the environment's, else the line of user-dirs.dirs in
// $XDG_CONFIG_HOME or ~/.config), else ~/Pictures. Not created here.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// The pictures folder of this user; "" when there is no home to put it in.
std::filesystem::path userPicturesFolder();

/// The pictures folder that a user-dirs.dirs of text `userDirs` names for the home `home`: its
/// XDG_PICTURES_DIR line, a quoted "$HOME/..." or absolute path (the home itself means none is
/// set); else `home`/Pictures. "" when `home` is empty and the line gives no absolute path.
std::filesystem::path picturesFolderFrom(std::string_view userDirs, const std::filesystem::path& home);

}  // namespace engine
