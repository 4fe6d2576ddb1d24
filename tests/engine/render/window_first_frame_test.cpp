// A window opens with the first frame drawn, after the scene is built: its art is made on the
// raster worker while the window opens, and that first frame shows it (no frame of the bare
// clear colour first).
#include "engine/render/window_fixture.hpp"

using namespace engine;
using testing_support::hex;
using testing_support::kBlue;
using testing_support::kRed;
using testing_support::near;

namespace {

struct WindowFirstFrameTest : testing_support::WindowFixture {};

TEST_F(WindowFirstFrameTest, TheFirstFrameShowsTheArtOfTheSceneItOpensOn) {
  brick("brick_red", {0, 0, 0}, {12, 12});   // about 590 px square: a picture for the worker
  brick("brick_blue", {0, -10, 0}, {2, 1});  // about 100 × 50 px
  ASSERT_EQ(service->device(), nullptr) << "the window waits for the first frame";
  frame();
  if (!service->device()) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
  EXPECT_EQ(service->device()->presents(), 1);
  EXPECT_TRUE(near(pixel(360, 640), hex(kRed)));
  EXPECT_TRUE(near(pixel(360, 640 + 490), hex(kBlue)));
}

TEST_F(WindowFirstFrameTest, ALargePictureShowsSmallerFirstThenWhole) {
  SpriteRenderer& red = brick("brick_red", {0, 0, 0}, {24, 24});  // about 1180 px: over a first frame's share
  frame();
  if (!service->device()) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
  EXPECT_TRUE(near(pixel(360, 640), hex(kRed)));
  // The whole size, asked for by that frame, is made on the worker and sent in bands over the
  // frames after; the smaller one shows meanwhile.
  ASSERT_EQ(red.sprite.source()->rasterisedCount(), 2);
  const auto small = red.sprite.source()->readySizes();
  ASSERT_EQ(small.size(), 1u);
  EXPECT_LE(small[0].first, SpriteSource::kFirstFrameSide);
  for (int i = 0; i < 100 && red.sprite.source()->readySizes().size() < 2; ++i) {
    service->sprites().waitForRasterWorker();
    frame();
    ASSERT_TRUE(near(pixel(360, 640), hex(kRed))) << "frame " << i + 2;
  }
  // Then whole: the size the first frame asked for is on its texture, and nothing smaller was
  // asked for since.
  const auto sizes = red.sprite.source()->readySizes();
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_GT(sizes[1].first, 1000);
  EXPECT_EQ(red.sprite.source()->rasterisedCount(), 2);
  frame();
  EXPECT_TRUE(near(pixel(360, 640), hex(kRed)));
}

TEST_F(WindowFirstFrameTest, ARenderTextureAskedForBeforeTheWindowGetsItsPixelsWhenItOpens) {
  std::shared_ptr<RenderTexture> texture = service->createRenderTexture(64, 32);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->sdl(), nullptr);
  EXPECT_EQ(service->device(), nullptr) << "asking for a texture does not open the window";
  frame();
  if (!service->device()) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
  EXPECT_NE(texture->sdl(), nullptr);
  EXPECT_EQ(texture->width(), 64);
}

}  // namespace
