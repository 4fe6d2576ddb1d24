// The game's pictures, fonts and sounds, each opened with the reader the game opens it with:
// what the data checker ("--check-data") says of them. The game itself shows a placeholder,
// no text or silence for a file it cannot read, and logs it once.
#pragma once

#include <filesystem>
#include <vector>

#include "data/data_check.hpp"

namespace game {

/// Every picture below art/ (an SVG that librsvg can read), the shipped fonts in fonts/ (SDL_ttf
/// opens each one) and every sound in sounds/ (decoded whole, as a clip is). Anything that is
/// not a regular file is named without being opened. Problems come in that order, files sorted.
std::vector<DataProblem> checkMedia(const std::filesystem::path& assetsDir);

}  // namespace game
