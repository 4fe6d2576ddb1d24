// In the window, new art goes into the atlas at the start of the next frame. Until then the
// picture must not show garbage or blink: a size made before stands in, or nothing the first time.
#include <gtest/gtest.h>

#include "engine/render/render_work.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/render_fixture.hpp"

using namespace engine;
using testing_support::hex;
using testing_support::kRed;
using testing_support::near;

namespace {

struct DeferredUploadTest : testing_support::RenderFixture {
  DeferredUploadTest() { service->sprites().setDeferredUploads(true); }
};


TEST_F(DeferredUploadTest, NewArtShowsFromTheNextFrameAndANewSizeKeepsTheOldOneMeanwhile) {
  auto& o = world.createObject("brick");
  auto& red = o.addComponent<SpriteRenderer>();
  red.setSprite("art/bricks/brick_red");
  renderWork() = {};

  frame();  // rasterised while drawing: held back, nothing to show yet
  EXPECT_EQ(red.sprite.source()->rasterisedCount(), 1);
  EXPECT_EQ(renderWork().rasters, 1);
  EXPECT_TRUE(near(pixel(360, 640), Color::black()));
  EXPECT_EQ(renderWork().uploadedBytes, 0);

  frame();  // uploaded before anything is drawn
  EXPECT_TRUE(near(pixel(360, 640), hex(kRed)));
  EXPECT_GT(renderWork().uploadedBytes, 0);

  camera->orthographicSize = 3;  // zoomed in: a larger size is made, the smaller one stands in
  frame();
  EXPECT_EQ(red.sprite.source()->rasterisedCount(), 2);
  EXPECT_TRUE(near(pixel(360, 640), hex(kRed)));
  frame();
  EXPECT_TRUE(near(pixel(360, 640), hex(kRed)));
  EXPECT_EQ(red.sprite.source()->rasterisedCount(), 2);
}

TEST_F(DeferredUploadTest, TurningDeferringOffUploadsWhatWaits) {
  auto& red = world.createObject("brick").addComponent<SpriteRenderer>();
  red.setSprite("art/bricks/brick_red");
  frame();
  service->sprites().setDeferredUploads(false);  // as headless: every frame drawn is complete
  const TextureRegion r = red.sprite.source()->region({10, 10});
  EXPECT_TRUE(r);
  frame();
  EXPECT_TRUE(near(pixel(360, 640), hex(kRed)));
}

}  // namespace
