// Whether a window can be shown. Without a display (no DISPLAY or WAYLAND_DISPLAY, as over ssh)
// SDL falls back to a video driver with no screen, and the game would run unseen for ever.
#pragma once

#include <string>

namespace engine {

/// "" when a window can be shown, else why not. A video driver chosen by hand (SDL_VIDEODRIVER,
/// "dummy" in tests) and a display named in DISPLAY or WAYLAND_DISPLAY are taken as they are.
std::string whyNoDisplay();

}  // namespace engine
