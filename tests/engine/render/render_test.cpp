#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/render/render_work.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/render_fixture.hpp"

using namespace engine;
using testing_support::hex;
using testing_support::kBlue;
using testing_support::kRed;
using testing_support::near;

namespace {

struct RenderTest : testing_support::RenderFixture {
  /// A camera 100 units right of the main one that sees only layer 3 and draws into `target`,
  /// clearing to black: a scratch card's mask camera.
  Camera& maskCamera(std::shared_ptr<RenderTexture> target) {
    auto& o = world.createObject("mask camera");
    o.transform().setPosition({100, 0, -10});
    auto& rig = o.addComponent<Camera>();
    rig.orthographicSize = 1;
    rig.targetTexture = std::move(target);
    rig.backgroundColor = Color::black();
    rig.cullingMask = 1u << 3;
    return rig;
  }
  SpriteRenderer& brick(const char* art, Vec3 pos, int order = 0) {
    auto& o = world.createObject(art);
    o.transform().setPosition(pos);
    auto& r = o.addComponent<SpriteRenderer>();
    r.setSprite(std::string("art/bricks/") + art);
    r.sortingOrder = order;
    return r;
  }
};

// Brick bodies are these colours at the middle of the art.

TEST_F(RenderTest, SortingOrderDecidesWhichBrickIsOnTop) {
  struct Case {
    int redOrder, blueOrder;
    const char* top;
  } cases[] = {{0, 1, kBlue}, {1, 0, kRed}, {5, -5, kRed}};
  for (const Case& c : cases) {
    SpriteRenderer& red = brick("brick_red", {0, 0, 0}, c.redOrder);
    SpriteRenderer& blue = brick("brick_blue", {0.5f, 0, 0}, c.blueOrder);
    frame();
    EXPECT_TRUE(near(pixel(372, 640), hex(c.top))) << c.redOrder << " vs " << c.blueOrder;
    world.destroyNow(red.gameObject());
    world.destroyNow(blue.gameObject());
  }
}

TEST_F(RenderTest, SortingLayerComesBeforeOrderAndFartherZDrawsFirst) {
  SortingLayers::define("Front", 10);
  SpriteRenderer& red = brick("brick_red", {0, 0, 0}, 100);
  SpriteRenderer& blue = brick("brick_blue", {0.5f, 0, 0}, 0);
  blue.setSortingLayer("Front");
  frame();
  EXPECT_TRUE(near(pixel(372, 640), hex(kBlue)));
  blue.sortingLayer = 0;
  blue.sortingOrder = 100;
  red.transform().setPosition({0, 0, -1});  // nearer the camera
  frame();
  EXPECT_TRUE(near(pixel(372, 640), hex(kRed)));
}

TEST_F(RenderTest, TintMultipliesTheArtIncludingAlpha) {
  SpriteRenderer& red = brick("brick_red", {0, 0, 0});
  red.color = {0, 1, 0, 1};
  frame();
  const Color body = hex(kRed);
  EXPECT_TRUE(near(pixel(360, 640), {0, body.g, 0, 1}));
  red.color = {1, 1, 1, 0.5f};
  frame();
  EXPECT_TRUE(near(pixel(360, 640), {body.r / 2, body.g / 2, body.b / 2, 1}, 0.02f));
}

TEST_F(RenderTest, SizeOverrideAndScaleSetTheDrawnSize) {
  SpriteRenderer& red = brick("brick_red", {0, 0, 0});
  EXPECT_FLOAT_EQ(red.sprite.worldSize().x, 2);  // 200 px art at 100 px per unit
  red.size = Vec2{4, 1};
  red.transform().setLocalScale({2, 1, 1});
  const Bounds b = red.bounds();
  EXPECT_FLOAT_EQ(b.size().x, 8);
  frame();
  const float ppu = 1280 / 26.0f;
  EXPECT_TRUE(near(pixel(int(360 + 3.5f * ppu), 640), hex(kRed)));
  EXPECT_TRUE(near(pixel(int(360 + 4.2f * ppu), 640), Color::black()));
}

TEST_F(RenderTest, MissingArtShowsACheckerAndWarnsOnce) {
  LogCapture capture;
  SpriteRenderer& a = brick("no_such_brick", {0, 0, 0});
  SpriteRenderer& b = brick("no_such_brick", {3, 0, 0});
  EXPECT_TRUE(a.sprite.placeholder());
  EXPECT_TRUE(b.sprite.placeholder());
  EXPECT_EQ(capture.count("no_such_brick"), 1);
  frame();
  bool magenta = false;
  for (int x = 340; x < 380; ++x) magenta = magenta || near(pixel(x, 630), hex("#ff00ff"));
  EXPECT_TRUE(magenta);
}

TEST_F(RenderTest, ArtIsRasterisedPerSizeBucketAndReused) {
  SpriteRenderer& red = brick("brick_red", {0, 0, 0});
  frame();
  frame();
  EXPECT_EQ(red.sprite.source()->rasterisedCount(), 1);
  camera->orthographicSize = 3;  // zoomed in: a larger raster
  frame();
  EXPECT_EQ(red.sprite.source()->rasterisedCount(), 2);
}

TEST(RasterSide, HalvesTheOwnSizeBelowItAndTakesABucketAboveIt) {
  struct Case {
    float drawn, own;
    int maxSide, side;
  } cases[] = {
      {200, 200, 2048, 200},                             // at its own size
      {98, 200, 2048, 100},                              // the own size halved, still covering the drawn side
      {3, 200, 2048, 13},                                // a picture popping in from nothing: never below 8 px
      {201, 200, 2048, 256},                             // above: the first bucket that covers it
      {1300, 100, 2048, 1536}, {1300, 100, 1280, 1280},  // no more than the screen shows
      {0, 200, 2048, 13},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpriteSource::rasterSide(c.drawn, c.own, c.maxSide), c.side) << c.drawn << " of " << c.own;
}

TEST(RasterSide, EveryDrawnSideInsideItsSpanGivesTheSameSide) {
  // The span lets a source hand out its last picture without working the size out again: a
  // drawn side inside it that gave another side would show the wrong picture.
  struct Case {
    float own;
    int maxSide;
  } cases[] = {{5, 2048}, {13, 2048}, {100, 2048}, {200, 2048}, {200, 300}, {1000, 2048}, {0.5f, 2048}};
  for (const Case& c : cases)
    for (float drawn = -2; drawn < 2400; drawn += drawn < 40 ? 0.25f : 3.7f) {
      const SpriteSource::SideSpan span = SpriteSource::rasterSideSpan(drawn, c.own, c.maxSide);
      const int side = SpriteSource::rasterSide(drawn, c.own, c.maxSide);
      ASSERT_EQ(span.side, side);
      ASSERT_TRUE(drawn > span.lo && drawn <= span.hi) << drawn << " of " << c.own;
      const float inside[] = {span.hi, std::nextafter(span.lo, span.hi), std::max(span.lo, -1e6f) + 1e-3f};
      for (float d : inside) {
        if (d > span.lo && d <= span.hi) {
          EXPECT_EQ(SpriteSource::rasterSide(d, c.own, c.maxSide), side)
              << d << " in the span of " << drawn << " of " << c.own;
        }
      }
      // Just past either end is another side, or the span would have been wider.
      if (std::isfinite(span.lo) && span.lo >= 1) {
        EXPECT_NE(SpriteSource::rasterSide(span.lo, c.own, 1 << 20), SpriteSource::rasterSide(span.hi, c.own, 1 << 20))
            << drawn << " of " << c.own;
      }
    }
}

TEST_F(RenderTest, ASourceAskedForAnotherSizeGivesThatSizeNotTheLastOne) {
  SpriteRenderer& red = brick("brick_red", {0, 0, 0});  // 200 × 100 art
  frame();
  SpriteSource& source = *red.sprite.source();
  struct Case {
    Vec2 drawn;
    int width, height;
  } cases[] = {{{98, 49}, 100, 50}, {{99, 48}, 100, 50}, {{201, 101}, 256, 128}, {{98, 49}, 100, 50},
               {{150, 40}, 200, 50}, {{201, 101}, 256, 128}};
  for (const Case& c : cases) {
    const TextureRegion r = source.region(c.drawn);
    EXPECT_EQ(r.width, c.width) << c.drawn.x << " × " << c.drawn.y;
    EXPECT_EQ(r.height, c.height) << c.drawn.x << " × " << c.drawn.y;
  }
}

TEST_F(RenderTest, ALargePictureNotShownForAWhileLetsItsTextureGoAndIsMadeAgainWhenShown) {
  struct Case {
    const char* what;
    const char* art;
    Vec2 size;        // world units: 20 is about 985 px, a texture of its own
    bool hidden;      // while the frames go by
    bool letGo;
  } cases[] = {
      {"a sky shown all along", "art/scenery/sky", {20, 20}, false, false},
      {"a sky hidden", "art/scenery/sky", {20, 20}, true, true},
      {"a brick hidden, in the atlas", "art/bricks/brick_blue", {2, 1}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& picture = world.createObject("picture").addComponent<SpriteRenderer>();
    picture.setSprite(c.art);
    picture.size = c.size;
    frame();
    const Color shown = pixel(360, 640);
    SpriteSource& source = *picture.sprite.source();
    ASSERT_EQ(source.rasterisedCount(), 1);
    const long pixels = source.rasterisedPixels();
    const long ownPixels = source.unpackedPixels();  // what spriteTextureBytes counts beside the atlas pages
    renderWork() = {};
    picture.gameObject().setActive(!c.hidden);
    for (long i = 0; i < SpriteCache::kUnusedFrames + SpriteCache::kUnusedSweepFrames; ++i) frame();
    EXPECT_EQ(source.rasterisedCount(), c.letGo ? 0 : 1);
    EXPECT_EQ(source.rasterisedPixels(), c.letGo ? 0 : pixels);
    EXPECT_EQ(source.unpackedPixels(), c.letGo ? 0 : ownPixels);
    EXPECT_EQ(renderWork().rasters, 0) << "nothing is made again while it is not needed";
    picture.gameObject().setActive(true);
    frame();
    EXPECT_EQ(source.rasterisedCount(), 1);
    EXPECT_EQ(renderWork().rasters, c.letGo ? 1 : 0);
    EXPECT_TRUE(near(pixel(360, 640), shown));
    world.destroyNow(picture.gameObject());
  }
}

TEST_F(RenderTest, AStretchedPictureIsRasterisedAtTheAspectItIsDrawn) {
  // A 200 × 100 brick drawn as a tall, thin column: the raster follows the column, not the art.
  SpriteRenderer& column = brick("brick_red", {0, 0, 0});
  column.size = Vec2{1, 20};
  frame();
  const float ppu = 1280 / 26.0f;
  const TextureRegion r = column.sprite.source()->region({ppu, 20 * ppu});
  EXPECT_EQ(column.sprite.source()->rasterisedCount(), 1);
  EXPECT_LE(r.width, 64);
  EXPECT_GE(r.height, int(20 * ppu));
  EXPECT_LE(r.height, 1280);
}

TEST_F(RenderTest, BricksOfEveryColourGoOutInOneDrawCall) {
  const char* kinds[] = {"brick_red", "brick_blue", "brick_yellow", "brick_green", "brick_orange", "brick_purple"};
  SpriteRenderer& firstRed = brick(kinds[0], {-2, -3, 0});
  for (int i = 1; i < 30; ++i) brick(kinds[i % 6], {float(i % 5) - 2, float(i / 5) - 3, 0}, i % 3);
  auto& frameShape = world.createObject("outline").addComponent<ShapeRenderer>();
  frameShape.size = {1, 1};
  frameShape.sortingOrder = 1;  // between the bricks: shapes share the bricks' atlas too
  frame();
  EXPECT_EQ(service->stats().drawn, 31);
  EXPECT_EQ(service->stats().drawCalls, 1);
  // One size of each picture, shared by the five bricks that show it.
  EXPECT_EQ(firstRed.sprite.source()->rasterisedCount(), 1);
}

TEST_F(RenderTest, CullingMaskHidesOtherLayers) {
  SpriteRenderer& red = brick("brick_red", {0, 0, 0});
  red.gameObject().setLayer(5);
  camera->cullingMask = ~(1u << 5);
  frame();
  EXPECT_TRUE(near(pixel(360, 640), Color::black()));
}

TEST_F(RenderTest, StencilInsideMaskClipsToTheMaskOfTheSameRef) {
  // A wide shape masked by a small one: only the mask's rectangle shows it.
  auto& maskObj = world.createObject("mask");
  auto& mask = maskObj.addComponent<ShapeRenderer>();
  mask.size = {2, 2};
  mask.stencil = StencilMode::WriteMask;
  mask.stencilRef = 7;
  auto& faceObj = world.createObject("face");
  auto& face = faceObj.addComponent<ShapeRenderer>();
  face.size = {10, 10};
  face.color = {0, 1, 0, 1};
  face.stencil = StencilMode::InsideMask;
  face.stencilRef = 7;
  frame();
  const float ppu = 1280 / 26.0f;
  EXPECT_TRUE(near(pixel(360, 640), {0, 1, 0, 1}));
  EXPECT_TRUE(near(pixel(int(360 + 2 * ppu), 640), Color::black()));
  face.stencilRef = 8;  // no mask marks 8: nothing passes
  frame();
  EXPECT_TRUE(near(pixel(360, 640), Color::black()));
}

TEST_F(RenderTest, CameraRendersIntoATextureASpriteCanShow) {
  auto target = service->createRenderTexture(64, 64);
  ASSERT_TRUE(target && target->sdl());
  auto& rigObj = world.createObject("mask camera");
  rigObj.transform().setPosition({100, 0, -10});
  auto& rig = rigObj.addComponent<Camera>();
  rig.orthographicSize = 1;
  rig.targetTexture = target;
  rig.backgroundColor = hex("#00ff00");
  rig.cullingMask = 1u << 3;
  EXPECT_FLOAT_EQ(rig.aspect(), 1);

  auto& shown = world.createObject("shown");
  auto& r = shown.addComponent<SpriteRenderer>();
  r.sprite = Sprite::fromTexture(target, {{0.5f, 0.5f}, 64});  // 1 × 1 world unit
  frame();
  EXPECT_TRUE(near(pixel(360, 640), hex("#00ff00")));
  EXPECT_TRUE(near(pixel(360, 500), Color::black()));
}

TEST_F(RenderTest, ClearingNothingAccumulatesStrokes) {
  auto target = service->createRenderTexture(32, 32);
  Camera& rig = maskCamera(target);
  auto& brushObj = world.createObject("brush");
  brushObj.setLayer(3);
  auto& brush = brushObj.addComponent<ShapeRenderer>();
  brush.shape = ShapeKind::Circle;
  brush.size = {0.5f, 0.5f};
  brushObj.transform().setPosition({99.5f, 0, 0});
  rig.render();  // wipe once
  rig.clearFlags = CameraClear::Nothing;
  frame();
  brushObj.transform().setPosition({100.5f, 0, 0});
  frame();
  auto& shown = world.createObject("shown");
  shown.addComponent<SpriteRenderer>().sprite = Sprite::fromTexture(target, {{0.5f, 0.5f}, 32});
  rig.setEnabled(false);
  frame();
  const float ppu = 1280 / 26.0f;
  EXPECT_TRUE(near(pixel(int(360 - 0.25f * ppu), 640), Color::white()));  // first stroke kept
  EXPECT_TRUE(near(pixel(int(360 + 0.25f * ppu), 640), Color::white()));  // second stroke
  EXPECT_TRUE(near(pixel(360, int(640 - 0.4f * ppu)), Color::black()));
}

// The scratch card's mask: opaque at the wipe, a clear-colour eraser drawn with the replacing
// blend punches holes that stay; a mask camera keeps painting in frames that are not drawn.
TEST_F(RenderTest, AnEraserClearsTheMaskAlsoInFramesThatAreNotDrawn) {
  auto target = service->createRenderTexture(32, 32);
  Camera& rig = maskCamera(target);
  camera->backgroundColor = hex("#00ff00");
  camera->cullingMask = ~(1u << 3);
  rig.render();  // the wipe: opaque black
  rig.clearFlags = CameraClear::Nothing;

  auto& eraserObj = world.createObject("eraser");
  eraserObj.setLayer(3);
  eraserObj.transform().setPosition({99.5f, 0, 0});
  auto& eraser = eraserObj.addComponent<ShapeRenderer>();
  eraser.shape = ShapeKind::Circle;
  eraser.size = {0.5f, 0.5f};
  eraser.color = {0, 0, 0, 0};
  eraser.blend = BlendMode::Replace;
  service->drawFrames = false;
  frame();
  eraserObj.setActive(false);
  service->drawFrames = true;
  rig.setEnabled(false);

  auto& shown = world.createObject("shown");
  shown.addComponent<SpriteRenderer>().sprite = Sprite::fromTexture(target, {{0.5f, 0.5f}, 32});
  frame();
  const float ppu = 1280 / 26.0f;
  EXPECT_TRUE(near(pixel(int(360 - 0.25f * ppu), 640), hex("#00ff00")));  // rubbed through
  EXPECT_TRUE(near(pixel(int(360 + 0.25f * ppu), 640), Color::black()));  // still covered
}

TEST_F(RenderTest, ScreenshotWritesA720By1280Png) {
  brick("brick_red", {0, 0, 0});
  // One name per process: the release and sanitizer runs may take screenshots at the same time.
  const auto path = std::filesystem::temp_directory_path() /
                    ("bt_render_test_shot_" + std::to_string(::getpid()) + ".png");
  std::filesystem::remove(path);
  service->requestScreenshot(path.string());
  frame();
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in.good());
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), 24);
  EXPECT_EQ(head[1], 'P');
  EXPECT_EQ(head[2], 'N');
  auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
  EXPECT_EQ(be32(16), 720);
  EXPECT_EQ(be32(20), 1280);
  std::filesystem::remove(path);
}

TEST(RenderServiceWithoutDevice, KnowsSpriteSizesAndDrawsNothing) {
  log::setQuiet(true);
  World world;
  auto& service = world.addService(std::make_unique<RenderService>(world, nullptr));
  auto& o = world.createObject("brick");
  auto& r = o.addComponent<SpriteRenderer>();
  r.setSprite("art/bricks/brick_red");
  EXPECT_FLOAT_EQ(r.sprite.worldSize().x, 2);
  world.step(1.0f / 60);
  EXPECT_EQ(service.stats().drawn, 0);
}

}  // namespace
