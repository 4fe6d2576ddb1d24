#include "engine/app/display_check.hpp"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string whyNoDisplay() {
  if (!variable("SDL_VIDEODRIVER").empty()) return "";
  // SDL tries the drivers that show a window first (X11, Wayland, the console's KMS/DRM) and
  // takes one without a screen only when none of them opens.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("video does not start: ") + SDL_GetError();
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool screenless = !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
                          std::strcmp(driver, "evdev") == 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (!screenless) return "";
  const std::string x11 = variable("DISPLAY"), wayland = variable("WAYLAND_DISPLAY");
  if (x11.empty() && wayland.empty()) return "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  return "the display " + (x11.empty() ? "WAYLAND_DISPLAY=" + wayland : "DISPLAY=" + x11) + " cannot be opened";
}

}  // namespace engine
