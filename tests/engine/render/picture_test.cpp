// Pictures as bytes: what a camera sees drawn offscreen (the screen and the camera left as they
// were), PNG bytes made and read back, and damaged PNG bytes refused.
#include "engine/render/picture.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/shape_renderer.hpp"
#include "support/render_fixture.hpp"

using namespace engine;
using testing_support::hex;
using testing_support::near;

namespace {

Color at(const Picture& p, int x, int y) {
  const uint8_t* c = p.rgba.data() + (size_t(y) * size_t(p.width) + size_t(x)) * 4;
  return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f};
}

Picture filled(int w, int h, std::initializer_list<uint8_t> rgba) {
  Picture p{w, h, {}};
  for (int i = 0; i < w * h; ++i) p.rgba.insert(p.rgba.end(), rgba);
  return p;
}

struct PictureCapture : testing_support::RenderFixture {};

TEST_F(PictureCapture, ShowsWhatTheCameraSeesAndLeavesTheScreenAndTheCameraAsTheyWere) {
  auto& square = world.createObject("Square").addComponent<ShapeRenderer>();
  square.size = {10, 10};  // world units: the middle of the view, the corners left clear
  square.color = hex("#ff0000");
  frame();
  service->draw();
  ASSERT_TRUE(near(pixel(360, 640), hex("#ff0000")));

  // The square turns blue and is drawn offscreen, not on the screen, whole at either size.
  square.color = hex("#0000ff");
  for (const float scale : {1.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    const std::shared_ptr<RenderTexture> drawn = service->drawOffscreen(*camera, scale);
    ASSERT_NE(drawn, nullptr);
    const Picture picture = service->readBack(*drawn);
    ASSERT_EQ(picture.width, int(720 * scale));
    ASSERT_EQ(picture.height, int(1280 * scale));
    EXPECT_TRUE(near(at(picture, picture.width / 2, picture.height / 2), hex("#0000ff")));
    EXPECT_TRUE(near(at(picture, 2, 2), Color::black()));  // the camera's own background
    EXPECT_TRUE(near(pixel(360, 640), hex("#ff0000")));
    EXPECT_EQ(camera->targetTexture, nullptr);
  }

  // A camera that draws into a texture of its own keeps it.
  auto own = service->createRenderTexture(64, 64);
  camera->targetTexture = own;
  const std::shared_ptr<RenderTexture> drawn = service->drawOffscreen(*camera);
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(service->readBack(*drawn).width, 720);
  EXPECT_EQ(camera->targetTexture, own);
}

TEST_F(PictureCapture, ASmallerPictureReusesTheRastersTheScreenShows) {
  SpriteRenderer& brick = testing_support::brick(world, "brick_red", {0, 0, 0}, {6, 3});
  frame();
  service->draw();
  SpriteSource* source = brick.sprite.source();
  ASSERT_NE(source, nullptr);
  const int made = source->rasterisedCount();
  ASSERT_GT(made, 0);
  const std::shared_ptr<RenderTexture> drawn = service->drawOffscreen(*camera, 0.5f);
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(source->rasterisedCount(), made) << "a picture of half the size was made for the copy";
  const Picture picture = service->readBack(*drawn);
  EXPECT_TRUE(near(at(picture, 180, 320), hex(testing_support::kRed), 0.1f));
}

TEST(PicturePng, ComesBackAsItWasWrittenAlsoWhereItIsSeeThrough) {
  const struct {
    const char* name;
    std::initializer_list<uint8_t> rgba;
  } cases[] = {
      {"opaque", {200, 30, 90, 255}},
      {"half see-through", {200, 30, 90, 128}},
      {"white, nearly gone", {255, 255, 255, 8}},
      {"nothing", {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Picture in = filled(3, 2, c.rgba);
    const std::string png = encodePng(in);
    ASSERT_TRUE(looksLikePng(png));
    const std::optional<Picture> out = decodePng(png);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->width, 3);
    EXPECT_EQ(out->height, 2);
    // Premultiplied on the way: a faint pixel's colour keeps as much as its alpha holds.
    const float tolerance = 1.5f / std::max(1.0f, float(in.rgba[3])) + 0.01f;
    EXPECT_TRUE(near(at(*out, 2, 1), at(in, 2, 1), in.rgba[3] == 0 ? 0.01f : tolerance));
  }
}

TEST(PicturePng, BytesThatAreNoWholePngAreRefused) {
  const std::string good = encodePng(filled(16, 16, {10, 20, 30, 255}));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"the signature alone", good.substr(0, 8)},
      {"cut in half", good.substr(0, good.size() / 2)},
      {"cut before its end", good.substr(0, good.size() - 12)},
      {"text", "{\"height\": 3}"},
  };
  for (const auto& c : cases) EXPECT_FALSE(decodePng(c.bytes).has_value()) << c.name;
  EXPECT_TRUE(decodePng(good).has_value());
  EXPECT_TRUE(encodePng(Picture{}).empty());
}

}  // namespace
