// Packs pictures into a few large textures (pages) so that sprites drawn one after another
// share a texture and go out in one draw call. Pictures are placed on shelves as they are
// rasterised; each keeps a transparent gutter, and its region's corners sit on the middle of
// its edge texels, so linear filtering never reads a neighbour. Engine-internal.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/texture.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class TextureAtlas {
 public:
  /// Pages of `pageSize` × `pageSize` pixels; pictures over `largest` on a side are not packed.
  explicit TextureAtlas(SDL_Renderer* renderer, int pageSize = 2048, int largest = 512);
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  /// Copies the surface into a page; nullopt when it is too large or no page can be made.
  std::optional<TextureRegion> add(const SDL_Surface& surface);
  int pages() const { return int(pages_.size()); }
  /// Pixels of every page (memory checks).
  long pixels() const { return long(pages_.size()) * pageSize_ * pageSize_; }

 private:
  struct Shelf {
    int y, height, x;
  };
  struct Page {
    std::unique_ptr<Texture> texture;
    std::vector<Shelf> shelves;
    int top = 0;  ///< first row below the last shelf
  };
  std::optional<TextureRegion> place(Page& page, const SDL_Surface& surface, int w, int h);

  SDL_Renderer* renderer_;
  int pageSize_, largest_;
  std::vector<Page> pages_;
  std::vector<uint32_t> staging_;
};

}  // namespace engine
