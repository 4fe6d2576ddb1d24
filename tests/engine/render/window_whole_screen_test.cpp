// A screen that opens in the window shows whole or not yet: a frame in which a picture has
// nothing to show (its art still on the raster worker) keeps the last frame on the screen, a
// few frames at most.
#include "engine/render/window_fixture.hpp"

using namespace engine;
using testing_support::hex;
using testing_support::kRed;
using testing_support::near;

namespace {

struct WindowWholeScreenTest : testing_support::WindowFixture {};

TEST_F(WindowWholeScreenTest, ANewPictureOnTheWorkerHoldsTheFrameUntilItIsMade) {
  brick("brick_blue", {0, -10, 0}, {2, 1});
  frame();
  if (!service->device()) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
  ASSERT_EQ(service->device()->presents(), 1);
  brick("brick_red", {0, 0, 0}, {12, 12});  // about 590 px square: made on the worker
  frame();
  EXPECT_EQ(service->device()->presents(), 1) << "the red brick has nothing to show yet";
  service->sprites().waitForRasterWorker();
  for (int i = 0; i < RenderService::kHeldFramesForArt && service->device()->presents() == 1; ++i) frame();
  ASSERT_EQ(service->device()->presents(), 2);
  EXPECT_TRUE(near(pixel(360, 640), hex(kRed))) << "the first frame shown with it shows it";
}

TEST_F(WindowWholeScreenTest, AFrameIsHeldAFewFramesAtMostAndNotAgainUntilOneIsWhole) {
  brick("brick_blue", {0, -10, 0}, {2, 1});
  frame();
  if (!service->device()) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
  // No worker and a share spent by the first picture of a frame: eight new pictures come one a
  // frame, so each frame has some still missing. The frames are counted, not timed.
  service->holdForArtSeconds = 1e9;
  service->sprites().setRasterWorker(false);
  service->sprites().setRasterBudget(1e-9);
  const char* art[] = {"brick_red",    "brick_yellow", "brick_green", "brick_orange",
                       "brick_purple", "brick_pink",   "brick_cyan",  "brick_heavy"};
  for (int i = 0; i < 8; ++i) brick(art[i], {float(i % 4) * 3 - 4.5f, float(i / 4) * 3, 0}, {2, 1});
  for (int i = 0; i < RenderService::kHeldFramesForArt; ++i) frame();
  EXPECT_EQ(service->device()->presents(), 1) << "held";
  frame();
  EXPECT_EQ(service->device()->presents(), 2) << "shown after all";
  frame();
  frame();
  EXPECT_EQ(service->device()->presents(), 4) << "not held again while the picture is missing";
}

TEST_F(WindowWholeScreenTest, AFrameIsHeldNoLongerThanItsTimeSinceTheLastOneShown) {
  brick("brick_blue", {0, -10, 0}, {2, 1});
  frame();
  if (!service->device()) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
  service->holdForArtSeconds = 0;  // a machine too slow to hold any frame
  service->sprites().setRasterWorker(false);
  service->sprites().setRasterBudget(1e-9);
  brick("brick_red", {-3, 0, 0}, {2, 1});
  brick("brick_yellow", {3, 0, 0}, {2, 1});
  frame();
  EXPECT_EQ(service->device()->presents(), 2) << "shown at once, one picture still missing";
}

}  // namespace
