/*
 * Turns a Picture into PNG bytes and back through cairo image surfaces, all in memory. Encoding
 * multiplies the colours by alpha into cairo's words and collects the output in a string; decoding
 * checks the header, feeds cairo from the given bytes and divides the alpha out again. Failure
 * gives an empty string or nullopt. Because of the premultiplied step, translucent colours may
 * come back slightly changed, and fully transparent pixels come back black.
 */
#include "engine/render/picture.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.hpp"

namespace engine {

namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

// Cairo keeps premultiplied ARGB in native-endian words; the picture is straight RGBA bytes.
uint32_t premultipliedArgb(const uint8_t* p) {
  const uint32_t a = p[3];
  // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
  const auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (mul(p[0]) << 16) | (mul(p[1]) << 8) | mul(p[2]);
}

void straightRgba(uint32_t argb, uint8_t* out) {
  const uint32_t a = argb >> 24;
  // The inverse, also rounded: 100 at alpha 128 gives 25564 / 128 = 199, not the 200 it began as.
  // Alpha 0 would divide by zero, and the cap keeps a colour larger than its alpha within a byte.
  const auto unmul = [a](uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
  out[0] = uint8_t(unmul((argb >> 16) & 255));
  out[1] = uint8_t(unmul((argb >> 8) & 255));
  out[2] = uint8_t(unmul(argb & 255));
  out[3] = uint8_t(a);
}

struct PngReader {
  std::string_view bytes;
  size_t at = 0;
};

cairo_status_t readChunk(void* closure, unsigned char* data, unsigned int length) {
  auto* reader = static_cast<PngReader*>(closure);
  // `at` never passes the end, so the subtraction cannot wrap. A cut-off file ends in a read error
  // instead of a partial copy.
  if (reader->bytes.size() - reader->at < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, reader->bytes.data() + reader->at, length);
  reader->at += length;
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t writeChunk(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// The picture's rgba must hold width × height × 4 bytes; the rows are read without checking.
std::string encodePng(const Picture& picture) {
  if (picture.empty()) {
    log::error("cannot encode an empty picture as PNG");
    return {};
  }
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
  // Cairo reports failure through a surface in an error state, not a null pointer, so the status
  // is asked and the surface is still destroyed.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    log::error(std::string("cannot make a picture to encode: ") + cairo_status_to_string(cairo_surface_status(s)));
    cairo_surface_destroy(s);
    return {};
  }
  // Cairo requires a flush before its pixels are touched directly and mark_dirty after they are
  // written. Rows are found by the stride, which may be wider than width × 4.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < picture.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
    const uint8_t* from = picture.rgba.data() + size_t(y) * size_t(picture.width) * 4;
    for (int x = 0; x < picture.width; ++x) row[x] = premultipliedArgb(from + size_t(x) * 4);
  }
  cairo_surface_mark_dirty(s);
  std::string out;
  const cairo_status_t status = cairo_surface_write_to_png_stream(s, writeChunk, &out);
  cairo_surface_destroy(s);
  if (status != CAIRO_STATUS_SUCCESS) {
    log::error(std::string("cannot encode a picture as PNG: ") + cairo_status_to_string(status));
    // Drops whatever writeChunk had gathered before the failure, so a caller never gets half a
    // PNG.
    return {};
  }
  return out;
}

// Needs 29 bytes: 8 of signature, 8 of length and type, 13 of header data. The compared text
// contains zero bytes, so its length is given explicitly.
bool looksLikePng(std::string_view bytes) {
  // The signature, then the header chunk: length 13, "IHDR".
  return bytes.size() >= 8 + 8 + 13 && bytes.substr(0, 8) == kPngSignature &&
         bytes.substr(8, 8) == std::string_view("\0\0\0\x0dIHDR", 8);
}

std::optional<Picture> decodePng(std::string_view bytes) {
  if (!looksLikePng(bytes)) return std::nullopt;
  PngReader reader{bytes};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readChunk, &reader);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return std::nullopt;
  }
  cairo_surface_flush(s);
  const cairo_format_t format = cairo_image_surface_get_format(s);
  Picture picture;
  picture.width = cairo_image_surface_get_width(s);
  picture.height = cairo_image_surface_get_height(s);
  picture.rgba.resize(size_t(picture.width) * size_t(picture.height) * 4);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
    cairo_surface_destroy(s);
    return std::nullopt;  // cairo gives these two for colour PNGs; anything else is not ours
  }
  for (int y = 0; y < picture.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
    uint8_t* to = picture.rgba.data() + size_t(y) * size_t(picture.width) * 4;
    for (int x = 0; x < picture.width; ++x) {
      // RGB24 leaves the top byte undefined, so alpha is forced to 255; a zero there would turn
      // the pixel transparent black.
      const uint32_t argb = format == CAIRO_FORMAT_RGB24 ? (row[x] | 0xff000000u) : row[x];
      straightRgba(argb, to + size_t(x) * 4);
    }
  }
  cairo_surface_destroy(s);
  return picture;
}

}  // namespace engine
