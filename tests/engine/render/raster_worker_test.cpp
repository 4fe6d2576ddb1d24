// In the window, large pictures are rasterised on a thread of their own: the frame that asks
// for one goes on without it, and a later frame shows it. Small ones still show at once.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "support/render_fixture.hpp"

using namespace engine;
using testing_support::hex;
using testing_support::kBlue;
using testing_support::kRed;
using testing_support::near;

namespace {


struct RasterWorkerTest : testing_support::RenderFixture {
  RasterWorkerTest() { service->sprites().setRasterWorker(true); }
  SpriteRenderer& brick(const char* art, Vec3 at, Vec2 size) { return testing_support::brick(world, art, at, size); }
  /// Frames until the pixel turns `colour`, each after the worker has made what the last one
  /// asked for; false if it never does.
  bool framesUntil(int x, int y, const char* colour) {
    for (int i = 0; i < 100; ++i) {
      frame();
      if (near(pixel(x, y), hex(colour))) return true;
      service->sprites().waitForRasterWorker();
    }
    return false;
  }
};

TEST_F(RasterWorkerTest, ALargePictureShowsOnceMadeASmallOneAtOnce) {
  brick("brick_red", {0, 0, 0}, {12, 12});   // about 590 px square on screen: to the worker
  brick("brick_blue", {0, -10, 0}, {2, 1});  // about 100 × 50 px: made in the frame
  frame();
  EXPECT_TRUE(near(pixel(360, 640), Color::black()));  // asked for, not there yet
  EXPECT_TRUE(near(pixel(360, 640 + 490), hex(kBlue)));
  EXPECT_TRUE(framesUntil(360, 640, kRed));
}

TEST_F(RasterWorkerTest, StoppingTheWorkerWithPicturesInTheMakingLosesNone) {
  SpriteRenderer& red = brick("brick_red", {0, 0, 0}, {12, 12});
  for (int i = 0; i < 3; ++i) {
    camera->orthographicSize = 13.0f - float(i);  // three sizes queued at once
    frame();
  }
  service->sprites().setRasterWorker(false);
  frame();
  frame();
  EXPECT_TRUE(near(pixel(360, 640), hex(kRed)));
  EXPECT_GE(red.sprite.source()->rasterisedCount(), 1);
}

TEST_F(RasterWorkerTest, APictureTooLargeForTheAtlasShowsWholeOnceAllItsRowsAreSent) {
  service->sprites().setRasterBudget(1e-9);  // one band of rows a frame
  brick("brick_red", {0, 0, 0}, {12, 12});   // 768 × 768 px: a texture of its own, six bands
  int shownAt = -1;
  for (int i = 0; i < 100 && shownAt < 0; ++i) {
    frame();
    const bool top = near(pixel(360, 640 - 150), hex(kRed)), bottom = near(pixel(360, 640 + 150), hex(kRed));
    ASSERT_EQ(top, bottom) << "half a picture in frame " << i;
    if (top) shownAt = i;
    service->sprites().waitForRasterWorker();
  }
  EXPECT_GE(shownAt, 6);  // asked for in the first, six bands in six frames after it was made
}

}  // namespace
