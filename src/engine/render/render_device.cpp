/*
 * Sets up SDL to draw either into a window or into a surface in memory, and reads finished pixels
 * back. create() builds one of the two forms, and the other methods tell them apart by window_,
 * which stays null headless. Callers draw through the renderer and end each frame with present().
 * The reading methods put the current render target aside, read the frame itself and bind the
 * target again, so they can be called while a texture is being drawn into; screenshot() is
 * readScreen() plus cairo's PNG writer.
 */
#include "engine/render/render_device.hpp"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/render/svg_raster.hpp"

namespace engine {

std::unique_ptr<RenderDevice> RenderDevice::create(const RenderDeviceDef& def) {
  // Owned from the start, so that every early return below lets the destructor release what had
  // been made by then.
  std::unique_ptr<RenderDevice> device(new RenderDevice());
  device->def_ = def;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (def.headless) {
    device->surface_ = SDL_CreateRGBSurfaceWithFormat(0, def.width, def.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!device->surface_) {
      log::error(std::string("cannot create the frame surface: ") + SDL_GetError());
      return nullptr;
    }
    device->renderer_ = SDL_CreateSoftwareRenderer(device->surface_);
    if (!device->renderer_) {
      log::error(std::string("cannot create the software renderer: ") + SDL_GetError());
      return nullptr;
    }
    return device;
  }

  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      log::error(std::string("cannot start video: ") + SDL_GetError());
      return nullptr;
    }
    device->ownsVideo_ = true;
  }
  // Open at the canvas's 9:16 shape, as large as fits the desktop.
  int winH = def.height, winW = def.width;
  SDL_Rect usable;
  // A tenth of the usable height is left free. With 1000 usable pixels and a 720 × 1280 canvas the
  // window is 900 high and 900 * 720 / 1280 = 506 wide. When the bounds cannot be had, the canvas
  // size stands.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.h * 9 / 10 < winH) {
    winH = usable.h * 9 / 10;
    winW = winH * def.width / def.height;
  }
  device->window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!device->window_) {
    log::error(std::string("cannot open the window: ") + SDL_GetError());
    return nullptr;
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (def.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  device->renderer_ = SDL_CreateRenderer(device->window_, -1, flags);
  // The fallback does not ask for vsync even when def wants it, which is why vsync() looks at the
  // flags the renderer reports and not at def_.
  if (!device->renderer_) device->renderer_ = SDL_CreateRenderer(device->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!device->renderer_) {
    log::error(std::string("cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  // Drawing and pointer events alike in canvas pixels: SDL letterboxes the canvas in the
  // window and maps mouse and touch positions back onto it.
  SDL_RenderSetLogicalSize(device->renderer_, def.width, def.height);
  if (!def.iconSvg.empty()) {
    SvgImage icon(def.iconSvg);
    if (SDL_Surface* s = icon.ok() ? icon.rasterise(64, 64) : nullptr) {
      SDL_SetWindowIcon(device->window_, s);
      SDL_FreeSurface(s);
    } else {
      log::warning("window icon not found: " + def.iconSvg);
    }
  }
  return device;
}

// The renderer goes before the surface or window it draws on, and video last, only if create()
// started it. Any of the pointers may be null, as a failed create() ends here too.
RenderDevice::~RenderDevice() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int RenderDevice::largestSide() const {
  int side = std::max(def_.width, def_.height);
  int w = 0, h = 0;
  // On a high-density display the drawable can exceed the canvas: 720 × 1280 shown in 1440 × 2560
  // gives 2560. If the query fails, the canvas's longer side is the answer.
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) side = std::max({side, w, h});
  return side;
}

bool RenderDevice::vsync() const {
  SDL_RendererInfo info{};
  return window_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

void RenderDevice::present() {
  ++presents_;
  if (window_) SDL_RenderPresent(renderer_);
  else
    SDL_RenderFlush(renderer_);  // the surface holds the whole frame from here on
}

void RenderDevice::toggleFullscreen() {
  if (!window_) return;
  fullscreen_ = !fullscreen_;
  // The desktop kind of fullscreen keeps the display's mode and stretches the window over it, so
  // the canvas is only letterboxed anew.
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

std::vector<uint8_t> RenderDevice::readPixels() const {
  std::vector<uint8_t> out(size_t(def_.width) * size_t(def_.height) * 4);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  // A null target means the frame itself, not the texture that may be bound at this moment.
  SDL_SetRenderTarget(renderer_, nullptr);
  // ABGR8888 is R, G, B, A in memory on little- and big-endian machines alike.
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, out.data(), def_.width * 4);
  SDL_SetRenderTarget(renderer_, target);
  return out;
}

Color RenderDevice::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= def_.width || y >= def_.height) return Color::clear();
  // Zeros to begin with, so a read that fails gives clear.
  uint8_t p[4] = {0, 0, 0, 0};
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, nullptr);
  const SDL_Rect r{x, y, 1, 1};
  SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ABGR8888, p, 4);
  SDL_SetRenderTarget(renderer_, target);
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::vector<uint32_t> RenderDevice::readScreen(int& width, int& height) const {
  int w = def_.width, h = def_.height;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
    w = def_.width;
    h = def_.height;
  }
  std::vector<uint32_t> pixels(size_t(w) * size_t(h));
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, nullptr);
  // Pixels are read within the viewport, which the logical size puts around the letterboxed
  // canvas: without it the read covers the whole window, bars and all, in place.
  int logicalW = 0, logicalH = 0;
  SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
  SDL_RenderSetLogicalSize(renderer_, 0, 0);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
  // Put back while the frame is still the target, before the caller's texture is bound again.
  // Headless, create() sets no logical size, and 0 × 0 simply returns.
  SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
  SDL_SetRenderTarget(renderer_, target);
  // The screen is opaque; forcing alpha also makes the pixels valid premultiplied ARGB.
  for (uint32_t& p : pixels) p |= 0xff000000u;
  width = w;
  height = h;
  return pixels;
}

bool RenderDevice::screenshot(const std::string& path) const {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels = readScreen(w, h);
  const int stride = w * 4;  // what cairo asks of ARGB32 rows
  auto* data = reinterpret_cast<unsigned char*>(pixels.data());
  // Cairo works on these pixels without copying them, so the vector must outlive the surface. Both
  // sides hold a pixel as one native 32-bit ARGB word, so nothing is converted.
  cairo_surface_t* s = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, w, h, stride);
  // A surface cairo could not create carries its error into this call, so the one status covers
  // creating and writing alike.
  const cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
  if (status != CAIRO_STATUS_SUCCESS) {
    log::error("cannot write screenshot " + path + ": " + cairo_status_to_string(status));
    return false;
  }
  return true;
}

}  // namespace engine
