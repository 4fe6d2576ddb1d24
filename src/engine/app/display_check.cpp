#include "engine/app/display_check.hpp"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

std::string whyNoDisplay() {
  // A display named is taken at its word: asking SDL here would open it twice on every launch.
  if (isSet("SDL_VIDEODRIVER") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) return "";
  // Neither named: only a console's KMS/DRM can show the window. SDL tries it before the
  // drivers without a screen, and takes one of those only when it does not open.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("there is no display (") + SDL_GetError() + ")";
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool screenless = !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
                          std::strcmp(driver, "evdev") == 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return screenless ? "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)" : "";
}

}  // namespace engine
