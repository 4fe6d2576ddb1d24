/*
 * Checks the batch's count of covered pixels against areas worked out by hand. Each case sends one
 * quad, flushes it and reads the counters, which add up until resetCalls. Coverage is the area
 * left after cutting to the target and the clip, while the triangle count stays at two even for a
 * quad wholly off the screen.
 */
#include "engine/render/draw_batch.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/render/render_device.hpp"

using namespace engine;

namespace {

TEST(DrawBatch, CountsThePixelsItsTrianglesCoverOnTheTargetOnly) {
  log::setQuiet(true);
  auto device = RenderDevice::create();
  ASSERT_TRUE(device);
  DrawBatch batch(device->sdl());
  batch.setTargetSize(720, 1280);
  batch.countCoverage = true;
  // About 70.71. The turned square's diagonals are 2d long, so its area is 2d² = 10000, the same
  // as before turning.
  const float d = 50 * std::sqrt(2.0f);  // half the diagonal of a 100 px square
  struct Case {
    const char* what;
    Vec2 corners[4];
    std::optional<SDL_Rect> clip;
    double pixels;
  } cases[] = {
      {"the whole screen", {{0, 0}, {720, 0}, {720, 1280}, {0, 1280}}, std::nullopt, 720.0 * 1280},
      {"a square half off the left edge", {{-50, 0}, {50, 0}, {50, 100}, {-50, 100}}, std::nullopt, 5000},
      {"a square turned 45 degrees",
       {{300, 300 - d}, {300 + d, 300}, {300, 300 + d}, {300 - d, 300}},
       std::nullopt,
       10000},
      {"a screen twice as large, centred",
       {{-360, -640}, {1080, -640}, {1080, 1920}, {-360, 1920}},
       std::nullopt,
       720.0 * 1280},
      {"a square below the screen", {{0, 1300}, {100, 1300}, {100, 1400}, {0, 1400}}, std::nullopt, 0},
      {"the whole screen clipped to a corner", {{0, 0}, {720, 0}, {720, 1280}, {0, 1280}}, SDL_Rect{0, 0, 10, 20}, 200},
  };
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Case& c : cases) {
    batch.resetCalls();
    // Null lifts the clip of the case before; otherwise only the clipped part counts, here 10 × 20
    // = 200.
    batch.setClip(c.clip ? &*c.clip : nullptr);
    batch.quad(batch.white(), BlendMode::Alpha, c.corners, uv, {255, 255, 255, 255});
    batch.flush();
    EXPECT_EQ(batch.triangles(), 2) << c.what;
    EXPECT_NEAR(batch.coveredPixels(), c.pixels, 1) << c.what;
  }
  batch.setClip(nullptr);
  // Off, as in a frame nobody measures: the triangles are sent and not clipped for the count.
  batch.countCoverage = false;
  // Clears the last case's 200 pixels, so the zero below shows that nothing was counted.
  batch.resetCalls();
  batch.quad(batch.white(), BlendMode::Alpha, cases[0].corners, uv, {255, 255, 255, 255});
  batch.flush();
  EXPECT_EQ(batch.triangles(), 2);
  EXPECT_EQ(batch.coveredPixels(), 0);
}

}  // namespace
