// What a screenshot of the window holds: the window's pixels, the canvas letterboxed in its
// middle as the window shows it, not the canvas alone at one edge.
#include "engine/render/window_fixture.hpp"

using namespace engine;
using testing_support::hex;
using testing_support::kBlue;
using testing_support::near;

namespace {

struct WindowScreenTest : testing_support::WindowFixture {};

Color argb(uint32_t p) { return {float((p >> 16) & 255) / 255, float((p >> 8) & 255) / 255, float(p & 255) / 255, 1}; }

TEST_F(WindowScreenTest, AScreenOfALandscapeWindowHoldsTheCanvasInItsMiddle) {
  // A brick at the canvas's left edge: canvas pixels 0 to about 100.
  const float halfWidth = 13.0f * 720 / 1280;
  brick("brick_blue", {-halfWidth + 1, 0, 0}, {2, 2});
  frame();
  if (!service->device()) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
  SDL_SetWindowSize(service->device()->window(), 1280, 720);
  // The brick's picture whole, however busy the machine, and a frame shown at the new size.
  service->sprites().waitForRasterWorker();
  const long shown = service->device()->presents();
  for (int i = 0; i < 10 && service->device()->presents() == shown; ++i) frame();
  int w = 0, h = 0;
  const std::vector<uint32_t> screen = service->device()->readScreen(w, h);
  ASSERT_EQ(w, 1280);
  ASSERT_EQ(h, 720);
  const float scale = 720.0f / 1280;               // the canvas scaled to the window's height
  const int left = int((1280 - 720 * scale) / 2);  // where the window shows the canvas's left edge
  auto at = [&](float canvasX) { return argb(screen[size_t(h / 2) * size_t(w) + size_t(canvasX)]); };
  EXPECT_TRUE(near(at(float(left) + 50 * scale), hex(kBlue))) << "the brick where the window shows it";
  EXPECT_FALSE(near(at(50 * scale), hex(kBlue))) << "not at the window's own edge";
}

}  // namespace
