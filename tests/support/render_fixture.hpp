// A world with a headless render service and a play-like camera (half-height 13, at z −10).
#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"

namespace testing_support {

/// The play-like camera both render fixtures draw with: tagged main, half-height 13, at z −10,
/// clearing to black.
inline engine::Camera& addPlayCamera(engine::World& world) {
  auto& cam = world.createObject("Main Camera");
  cam.setTag(engine::Camera::kMainTag);
  cam.transform().setPosition({0, 0, -10});
  auto& camera = cam.addComponent<engine::Camera>();
  camera.orthographicSize = 13;
  camera.backgroundColor = engine::Color::black();
  return camera;
}

struct RenderFixture : ::testing::Test {
  engine::World world;
  engine::RenderService* service = nullptr;
  engine::Camera* camera = nullptr;

  RenderFixture() {
    engine::log::setQuiet(true);
    service = &world.addService(std::make_unique<engine::RenderService>(world, engine::RenderDevice::create()));
    camera = &addPlayCamera(world);
  }
  void frame() { world.step(1.0f / 60); }
  engine::Color pixel(int x, int y) const { return service->device()->pixel(x, y); }
};

/// Colours equal to within `tolerance` per channel (0..1).
inline ::testing::AssertionResult near(engine::Color a, engine::Color b, float tolerance = 0.04f) {
  auto off = [&](float x, float y) { return std::fabs(x - y) > tolerance; };
  if (off(a.r, b.r) || off(a.g, b.g) || off(a.b, b.b) || off(a.a, b.a))
    return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") vs (" << b.r
                                         << ", " << b.g << ", " << b.b << ", " << b.a << ")";
  return ::testing::AssertionSuccess();
}

inline engine::Color hex(const char* h) { return *engine::Color::fromHex(h); }

/// A sprite of the brick art `art` ("brick_red") at `at`, `size` world units across.
inline engine::SpriteRenderer& brick(engine::World& world, const char* art, engine::Vec3 at, engine::Vec2 size) {
  auto& r = world.createObject(art).addComponent<engine::SpriteRenderer>();
  r.transform().setPosition(at);
  r.setSprite(std::string("art/bricks/") + art);
  r.size = size;
  return r;
}

/// The colours in the middle of the red and the blue brick's art.
inline constexpr const char* kRed = "#ea5a4b";
inline constexpr const char* kBlue = "#4a94dc";

}  // namespace testing_support
