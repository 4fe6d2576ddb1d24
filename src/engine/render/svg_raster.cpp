/*
 * Loads an SVG once through librsvg, then draws it with cairo at whatever pixel size is asked for.
 * The constructor checks the path, hashes the bytes, parses the document and settles its size;
 * rasterise() reads only the handle and that size, so one image can give surfaces of many sizes. A
 * failed load leaves the handle null, and rasterise() then returns null.
 */
#include "engine/render/svg_raster.hpp"

#include <SDL.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/storage/regular_file.hpp"

namespace engine {

SvgImage::SvgImage(const std::string& file) : problem_(whyNotARegularFile(file)) {
  if (!problem_.empty()) return;
  {
    // FNV-1a over the bytes (art files are a few kilobytes).
    std::ifstream in(file, std::ios::binary);
    uint64_t h = 1469598103934665603ull;
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it)
      h = (h ^ uint8_t(*it)) * 1099511628211ull;
    contentHash_ = h;
  }
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (!handle) problem_ = error ? error->message : "it is not an SVG picture";
  if (error) g_error_free(error);
  if (!handle) return;
  gdouble w = 0, h = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
    // Without a usable intrinsic size the logical rectangle stands in, and 100 for a side that is
    // still zero: rasterise() divides by both sides, so neither may be 0.
    RsvgRectangle ink{}, logical{};
    rsvg_handle_get_geometry_for_element(handle, nullptr, &ink, &logical, nullptr);
    w = logical.width > 0 ? logical.width : 100;
    h = logical.height > 0 ? logical.height : 100;
  }
  handle_ = handle;
  size_ = {float(w), float(h)};
}

SvgImage::~SvgImage() {
  if (handle_) g_object_unref(static_cast<RsvgHandle*>(handle_));
}

SDL_Surface* SvgImage::rasterise(int w, int h) const {
  if (!handle_ || w <= 0 || h <= 0) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  SDL_memset(surface->pixels, 0, size_t(surface->pitch) * size_t(h));
  // Cairo's ARGB32 is the same native-endian packing as SDL's ARGB8888, but premultiplied.
  cairo_surface_t* target = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels),
                                                                CAIRO_FORMAT_ARGB32, w, h, surface->pitch);
  cairo_t* cr = cairo_create(target);
  GError* error = nullptr;
  // The art is drawn stretched to the requested box; callers keep the aspect themselves.
  cairo_scale(cr, double(w) / size_.x, double(h) / size_.y);
  const RsvgRectangle native{0, 0, size_.x, size_.y};
  rsvg_handle_render_document(static_cast<RsvgHandle*>(handle_), cr, &native, &error);
  if (error) g_error_free(error);
  cairo_destroy(cr);
  // The flush completes cairo's drawing before the loop below reads the memory directly. Cairo
  // only borrowed the pixels, so they outlive its surface.
  cairo_surface_flush(target);
  cairo_surface_destroy(target);
  // SDL blends straight alpha.
  auto* px = static_cast<uint32_t*>(surface->pixels);
  const int stride = surface->pitch / 4;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t& p = px[y * stride + x];
      const uint32_t a = p >> 24;
      // Alpha 0 would divide by zero, and at 255 both forms are equal.
      if (a == 0 || a == 255) continue;
      // With a = 128, a stored red of 64 becomes 64 * 255 / 128 = 127; the cap keeps a channel
      // larger than its alpha within a byte.
      const uint32_t r = std::min<uint32_t>(255, ((p >> 16) & 0xff) * 255 / a);
      const uint32_t g = std::min<uint32_t>(255, ((p >> 8) & 0xff) * 255 / a);
      const uint32_t b = std::min<uint32_t>(255, (p & 0xff) * 255 / a);
      p = (a << 24) | (r << 16) | (g << 8) | b;
    }
  return surface;
}

}  // namespace engine
