// The drawing backend: an SDL window with an accelerated renderer, or (headless) a software
// renderer drawing into a 720 x 1280 surface that needs no display. Everything above it draws in
// logical canvas pixels (origin top-left, y down); the window letterboxes that canvas.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace engine {

struct RenderDeviceDef {
  bool headless = true;
  int width = 720;      ///< logical canvas width, pixels
  int height = 1280;    ///< logical canvas height, pixels
  std::string title;    ///< the window's title
  std::string iconSvg;  ///< full path of an SVG for the window icon; empty: none
  bool vsync = true;
};

class RenderDevice {
 public:
  /// Null (with an error logged) when no window or renderer can be made.
  static std::unique_ptr<RenderDevice> create(const RenderDeviceDef& def = {});
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  bool headless() const { return window_ == nullptr; }
  int width() const { return def_.width; }
  int height() const { return def_.height; }
  SDL_Renderer* sdl() const { return renderer_; }
  /// The longer side of the canvas or of the window's drawable, whichever is larger (pixels):
  /// no picture needs more detail than that.
  int largestSide() const;
  /// The window; null headless.
  SDL_Window* window() const { return window_; }

  /// Shows the frame (window) or finishes drawing it into the surface (headless). Once a frame:
  /// with vsync each present waits for the display.
  void present();
  /// Frames presented so far.
  long presents() const { return presents_; }
  /// True when the renderer was granted vsync (a present may still not wait, as on some
  /// software GL drivers).
  bool vsync() const;
  void toggleFullscreen();
  bool fullscreen() const { return fullscreen_; }

  /// The current frame as RGBA bytes, row by row from the top (width × height × 4).
  std::vector<uint8_t> readPixels() const;
  /// One pixel of the current frame; outside the canvas gives clear.
  Color pixel(int x, int y) const;
  /// Writes the current frame as a PNG; false (and an error logged) when it cannot.
  bool screenshot(const std::string& path) const;
  /// What the window shows now, bars included (opaque ARGB, row by row): its pixels, not the
  /// canvas's; headless the two are the same. `width` and `height` are set to its size.
  std::vector<uint32_t> readScreen(int& width, int& height) const;

 private:
  RenderDevice() = default;
  RenderDeviceDef def_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  SDL_Renderer* renderer_ = nullptr;
  bool fullscreen_ = false;
  bool ownsVideo_ = false;
  long presents_ = 0;
};

}  // namespace engine
