// A world drawn through the window path: SDL's dummy video driver gives a real window and a
// software renderer, and the sprites are set up as the app sets them up in the window (a
// frame's share of rasterising, the raster worker, atlas uploads at the next frame).
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/sprite_renderer.hpp"
#include "support/render_fixture.hpp"

namespace testing_support {

struct WindowFixture : ::testing::Test {
  engine::World world;
  engine::RenderService* service = nullptr;
  engine::Camera* camera = nullptr;

  void SetUp() override {
    engine::log::setQuiet(true);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    engine::RenderDeviceDef def;
    def.headless = false;
    service = &world.addService(std::make_unique<engine::RenderService>(world, def));
    service->sprites().setRasterBudget(0.006);
    service->sprites().setRasterWorker(true);
    service->sprites().setDeferredUploads(true);
    camera = &addPlayCamera(world);
  }
  engine::SpriteRenderer& brick(const char* art, engine::Vec3 at, engine::Vec2 size) {
    return testing_support::brick(world, art, at, size);
  }
  void frame() { world.step(1.0f / 60); }
  /// The window's pixel where canvas point (x, y) is shown (the canvas is scaled to fit it).
  engine::Color pixel(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(service->device()->window(), &w, &h);
    const float scale = std::min(float(w) / 720, float(h) / 1280);
    return service->device()->pixel(int((float(w) - 720 * scale) / 2 + x * scale),
                                    int((float(h) - 1280 * scale) / 2 + y * scale));
  }
};

}  // namespace testing_support
