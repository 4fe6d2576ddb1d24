// A window opens with the first frame drawn, after the scene is built: its art is made on the
// raster worker while the window opens, and that first frame shows it (no frame of the bare
// clear colour first). SDL's dummy video driver gives a real window and a software renderer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/render/sprite_renderer.hpp"
#include "support/render_fixture.hpp"

using namespace engine;
using testing_support::hex;
using testing_support::kBlue;
using testing_support::kRed;
using testing_support::near;

namespace {

struct WindowFirstFrameTest : ::testing::Test {
  World world;
  RenderService* service = nullptr;

  void SetUp() override {
    log::setQuiet(true);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    RenderDeviceDef def;
    def.headless = false;
    // As the app sets it up in the window.
    service = &world.addService(std::make_unique<RenderService>(world, def));
    service->sprites().setRasterBudget(0.006);
    service->sprites().setRasterWorker(true);
    service->sprites().setDeferredUploads(true);
    auto& cam = world.createObject("Main Camera");
    cam.setTag(Camera::kMainTag);
    cam.transform().setPosition({0, 0, -10});
    auto& camera = cam.addComponent<Camera>();
    camera.orthographicSize = 13;
    camera.backgroundColor = Color::black();
  }
  SpriteRenderer& brick(const char* art, Vec3 at, Vec2 size) { return testing_support::brick(world, art, at, size); }
  void frame() { world.step(1.0f / 60); }
  /// The window's pixel where canvas point (x, y) is shown (the canvas is scaled to fit it).
  Color pixel(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(service->device()->window(), &w, &h);
    const float scale = std::min(float(w) / 720, float(h) / 1280);
    return service->device()->pixel(int((float(w) - 720 * scale) / 2 + x * scale),
                                     int((float(h) - 1280 * scale) / 2 + y * scale));
  }
};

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
  EXPECT_EQ(red.sprite.source()->rasterisedCount(), 2);
  for (int i = 0; i < 300; ++i) {
    frame();
    ASSERT_TRUE(near(pixel(360, 640), hex(kRed))) << "frame " << i + 2;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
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
