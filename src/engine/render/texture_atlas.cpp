/*
 * Packs pictures into shared pages, trying the existing pages in order before making a new one.
 * add() checks the size and picks the page, place() finds a spot on a shelf and builds the padded
 * pixels, and these are uploaded at once or queued for uploadPending(). Space is only ever handed
 * out, never taken back, so a returned region keeps its spot for the atlas's lifetime.
 */
#include "engine/render/texture_atlas.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.hpp"
#include "engine/render/render_work.hpp"

namespace engine {

namespace {
constexpr int kGutter = 1;  // transparent pixels around each picture
}

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, int pageSize, int largest, int firstPageSize)
    : renderer_(renderer),
      pageSize_(pageSize),
      firstPageSize_(firstPageSize > 0 ? firstPageSize : pageSize),
      largest_(largest) {}

TextureAtlas::~TextureAtlas() = default;

std::optional<TextureAtlas::Placed> TextureAtlas::add(const SDL_Surface& surface) {
  if (!renderer_ || surface.w > largest_ || surface.h > largest_ || surface.w <= 0 || surface.h <= 0)
    return std::nullopt;
  const int w = surface.w + 2 * kGutter, h = surface.h + 2 * kGutter;
  for (Page& page : pages_)
    if (auto placed = place(page, surface, w, h)) return placed;
  const int side = pages_.empty() ? firstPageSize_ : pageSize_;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
  if (!t) {
    log::error(std::string("cannot create an atlas page: ") + SDL_GetError());
    return std::nullopt;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // Growing the vector moves the Page objects but not the SDL textures they own, so regions and
  // queued uploads hold the texture pointer, not the Page.
  pages_.push_back({std::make_unique<Texture>(t, side, side), {}, 0, side});
  if (auto placed = place(pages_.back(), surface, w, h)) return placed;
  if (side >= pageSize_) return std::nullopt;
  // Recurses once at most: the list is no longer empty, so the next page has the full size and the
  // check above ends it.
  return add(surface);  // too large for a small first page: the next page is a full one
}

void TextureAtlas::setDeferredUploads(bool deferred) {
  // The queue must empty before the mode changes, since an immediate upload marks every earlier
  // piece as uploaded.
  if (!deferred) uploadPending();
  deferred_ = deferred;
}

void TextureAtlas::uploadPending() {
  for (const Pending& p : pending_) upload(p.page, p.x, p.y, p.w, p.h, p.pixels.get());
  pending_.clear();
  // Pieces are numbered in order, so one bound is enough: after pieces 0 to 2 are copied it is 3,
  // and uploaded(2) is true while uploaded(3) is not.
  firstPending_ = nextPiece_;
}

void TextureAtlas::upload(SDL_Texture* page, int x, int y, int w, int h, const uint32_t* pixels) {
  const SDL_Rect rect{x, y, w, h};
  SDL_UpdateTexture(page, &rect, pixels, w * 4);
  renderWork().uploadedBytes += long(w) * h * 4;
}

std::optional<TextureAtlas::Placed> TextureAtlas::place(Page& page, const SDL_Surface& surface, int w, int h) {
  // The first shelf tall enough (and not much taller) with room left; else a new shelf.
  Shelf* shelf = nullptr;
  // The height limit keeps small pictures from wasting tall shelves: for h = 34 a shelf of 34 to
  // 34 + 17 + 4 = 55 will do.
  for (Shelf& s : page.shelves)
    if (s.height >= h && s.height <= h + h / 2 + 4 && s.x + w <= page.size) {
      shelf = &s;
      break;
    }
  if (!shelf) {
    if (page.top + h > page.size || w > page.size) return std::nullopt;
    page.shelves.push_back({page.top, h, 0});
    page.top += h;
    shelf = &page.shelves.back();
  }
  const int x = shelf->x, y = shelf->y;
  shelf->x += w;

  // The picture with its gutter, written in one upload (the page's other pixels are never read).
  // Only the gutter is cleared: the rest is the picture's.
  auto pixels = std::make_unique_for_overwrite<uint32_t[]>(size_t(w) * size_t(h));
  std::fill_n(pixels.get(), size_t(w) * kGutter, 0u);
  std::fill_n(pixels.get() + size_t(h - kGutter) * size_t(w), size_t(w) * kGutter, 0u);
  for (int row = 0; row < surface.h; ++row) {
    uint32_t* line = pixels.get() + size_t(row + kGutter) * size_t(w);
    std::fill_n(line, kGutter, 0u);
    // Goes row by row because the surface's pitch may exceed its width; the bytes are not
    // converted, so it must already be ARGB8888.
    std::memcpy(line + kGutter, static_cast<const uint8_t*>(surface.pixels) + size_t(row) * size_t(surface.pitch),
                size_t(surface.w) * 4);
    std::fill_n(line + kGutter + surface.w, kGutter, 0u);
  }
  const long piece = nextPiece_++;
  if (deferred_) {
    pending_.push_back({page.texture->sdl(), x, y, w, h, std::move(pixels)});
  } else {
    upload(page.texture->sdl(), x, y, w, h, pixels.get());
    firstPending_ = nextPiece_;
  }

  const float inv = 1.0f / float(page.size);
  const float x0 = float(x + kGutter), y0 = float(y + kGutter);
  // Half a texel inwards on each side: a picture 32 wide at x = 0 of a 1024 page has x0 = 1 and
  // spans 1.5 / 1024 to 32.5 / 1024.
  return Placed{TextureRegion{page.texture->sdl(),
                              {(x0 + 0.5f) * inv, (y0 + 0.5f) * inv},
                              {(x0 + float(surface.w) - 0.5f) * inv, (y0 + float(surface.h) - 0.5f) * inv},
                              surface.w,
                              surface.h},
                piece};
}

}  // namespace engine
