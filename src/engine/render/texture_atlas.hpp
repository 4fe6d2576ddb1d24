// Packs pictures into a few large textures (pages) so that sprites drawn one after another
// share a texture and go out in one draw call. Pictures are placed on shelves as they are
// rasterised; each keeps a transparent gutter, and its region's corners sit on the middle of
// its edge texels, so linear filtering never reads a neighbour. Engine-internal.
//
// With deferred uploads (the window), a picture added while a frame is being drawn is copied to
// its page only at the start of the next frame, before anything is drawn: writing into a page
// that the frame has already drawn from makes a software GL driver finish that drawing first
// (10-20 ms for a picture of a few pixels), while at the start of a frame the page is idle.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/texture.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class TextureAtlas {
 public:
  /// Pages of `pageSize` × `pageSize` pixels, the first `firstPageSize` on a side when given
  /// (a 2048 px page takes 8-12 ms to make on a software GL driver, a 1024 px one 2-3);
  /// pictures over `largest` on a side are not packed.
  explicit TextureAtlas(SDL_Renderer* renderer, int pageSize = 2048, int largest = 512, int firstPageSize = 0);
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  /// A picture placed in a page, and the number it was added as (see `uploaded`).
  struct Placed {
    TextureRegion region;
    long piece = 0;
  };
  /// Copies the surface into a page (at once, or with deferred uploads at the next
  /// `uploadPending`); nullopt when it is too large or no page can be made.
  std::optional<Placed> add(const SDL_Surface& surface);
  /// Holds the uploads of pictures added from now on until `uploadPending`.
  void setDeferredUploads(bool deferred);
  /// Copies every picture added since the last call into its page.
  void uploadPending();
  /// Whether the picture added as `piece` is in its page yet.
  bool uploaded(long piece) const { return piece < firstPending_; }
  int pages() const { return int(pages_.size()); }
  /// Pixels of every page (memory checks).
  long pixels() const {
    long n = 0;
    for (const Page& page : pages_) n += long(page.size) * page.size;
    return n;
  }

 private:
  struct Shelf {
    int y, height, x;
  };
  struct Page {
    std::unique_ptr<Texture> texture;
    std::vector<Shelf> shelves;
    int top = 0;   ///< first row below the last shelf
    int size = 0;  ///< pixels on a side
  };
  struct Pending {
    SDL_Texture* page;
    int x, y, w, h;
    std::unique_ptr<uint32_t[]> pixels;  ///< the picture with its gutter
  };
  std::optional<Placed> place(Page& page, const SDL_Surface& surface, int w, int h);
  void upload(SDL_Texture* page, int x, int y, int w, int h, const uint32_t* pixels);

  SDL_Renderer* renderer_;
  int pageSize_, firstPageSize_, largest_;
  std::vector<Page> pages_;
  bool deferred_ = false;
  long nextPiece_ = 0, firstPending_ = 0;
  std::vector<Pending> pending_;
};

}  // namespace engine
