// The atlas's pages: a small first page where the window's first frame puts its pictures, full
// pages after it; a picture's corners are where it lies in its own page.
#include "engine/render/texture_atlas.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

struct Surface {
  SDL_Surface* s;
  Surface(int w, int h) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {}
  ~Surface() { SDL_FreeSurface(s); }
};

TEST(TextureAtlas, TheFirstPageIsSmallTheOthersFull) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    engine::TextureAtlas atlas(renderer, 256, 128, 64);
    const Surface small(30, 20), large(100, 100);
    const auto a = atlas.add(*small.s);
    ASSERT_TRUE(a);
    EXPECT_EQ(atlas.pages(), 1);
    EXPECT_EQ(atlas.pixels(), 64 * 64);
    // One gutter pixel in, at the middle of the edge texel, in 64ths of its page.
    EXPECT_FLOAT_EQ(a->region.uv0.x, 1.5f / 64);
    EXPECT_FLOAT_EQ(a->region.uv1.x, (1 + 30 - 0.5f) / 64);
    const auto b = atlas.add(*large.s);  // does not fit what is left of the small page
    ASSERT_TRUE(b);
    EXPECT_EQ(atlas.pages(), 2);
    EXPECT_EQ(atlas.pixels(), 64 * 64 + 256 * 256);
    EXPECT_NE(a->region.texture, b->region.texture);
    EXPECT_FLOAT_EQ(b->region.uv1.y, (1 + 100 - 0.5f) / 256);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
