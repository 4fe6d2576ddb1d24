/*
 * Checks that SVG pictures parsed ahead on other threads are handed over correctly, first from
 * ArtPrefetch alone and then through the sprites that draw them. A picture is taken by its file
 * path, once, and left() counts those not yet taken, parsed or not. The rendering tests give the
 * prefetch to the sprite service before a sprite needs its picture, then check placeholders and
 * drawn pixels.
 */
#include "engine/render/art_prefetch.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/svg_raster.hpp"
#include "support/render_fixture.hpp"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Lists the art folder independently of the prefetch, subfolders included, as the expected set.
// The order is whatever the file system gives, so tests must not rely on it.
std::vector<std::string> shippedArt() {
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(BT_ASSETS_DIR) / "art"))
    if (e.path().extension() == ".svg") files.push_back(e.path().string());
  return files;
}

// Taken at once, the pictures race the threads parsing them: each comes out whole, once.
TEST(ArtPrefetch, HandsOverEveryPictureOnceParsedAsItsFileIs) {
  const std::vector<std::string> files = shippedArt();
  // Without this an empty folder would let the loop below pass with nothing checked.
  ASSERT_GT(files.size(), 20u);
  // The trailing slash is deliberate input: the paths taken below have a single slash after "art"
  // and must still match.
  ArtPrefetch prefetch(std::string(BT_ASSETS_DIR) + "/art/");
  EXPECT_EQ(prefetch.left(), files.size());
  for (const std::string& file : files) {
    std::unique_ptr<SvgImage> image = prefetch.take(file);
    ASSERT_TRUE(image && image->ok()) << file;
    const SvgImage direct(file);
    EXPECT_EQ(image->size().x, direct.size().x) << file;
    EXPECT_EQ(image->size().y, direct.size().y) << file;
    EXPECT_EQ(prefetch.take(file), nullptr) << "handed over twice: " << file;
  }
  EXPECT_EQ(prefetch.left(), 0u);
  EXPECT_EQ(prefetch.take(std::string(BT_ASSETS_DIR) + "/art/no_such_picture.svg"), nullptr);
}

TEST(ArtPrefetch, GoingAwayWithPicturesLeftWaitsOnlyForTheParsesUnderWay) {
  ArtPrefetch prefetch(std::string(BT_ASSETS_DIR) + "/art", 1);
  // Nothing has been taken, so this holds however far the parsing has got, and the destructor runs
  // with pictures left.
  EXPECT_GT(prefetch.left(), 0u);
}  // the sanitizers see no thread outliving it

struct PrefetchedRenderTest : testing_support::RenderFixture {};

TEST_F(PrefetchedRenderTest, SpritesTakeTheirPicturesFromThePrefetch) {
  // Shared, so the test can go on reading left() after the sprite service has it.
  auto prefetch = std::make_shared<ArtPrefetch>(world.resources().root() + "/art");
  service->sprites().usePrefetch(prefetch);
  const size_t before = prefetch->left();
  auto& brick = world.createObject("brick").addComponent<SpriteRenderer>();
  brick.setSprite("art/bricks/brick_red");
  GameObject& aside = world.createObject("missing");
  // Moved aside so that its checker does not cover the centre pixel read at the end.
  aside.transform().setPosition({5, 0, 0});
  auto& missing = aside.addComponent<SpriteRenderer>();
  missing.setSprite("art/bricks/no_such_brick");
  EXPECT_EQ(prefetch->left(), before) << "taken when first needed, not when the scene is built";
  // Asking for the placeholder state is what makes the sprite fetch its picture. The brick takes
  // one from the prefetch; the missing one is not listed there, so the count drops by one, not
  // two.
  EXPECT_FALSE(brick.sprite.placeholder());
  EXPECT_TRUE(missing.sprite.placeholder());
  EXPECT_EQ(prefetch->left(), before - 1);
  EXPECT_EQ(brick.sprite.pixelSize().x, SvgImage(world.resources().root() + "/art/bricks/brick_red.svg").size().x);
  frame();
  EXPECT_TRUE(testing_support::near(pixel(360, 640), testing_support::hex("#ea5a4b")));
}

// Art the prefetch lists but that does not parse is found out when first needed, and shows
// the checker as missing art does.
TEST(PrefetchedArt, AListedPictureThatDoesNotParseShowsTheChecker) {
  log::setQuiet(true);
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("bt-prefetch-" + std::to_string(::getpid()));
  fs::create_directories(root / "art");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // prefetch reads it.
  std::ofstream(root / "art" / "broken.svg") << "not a picture";
  {
    WorldConfig config;
    config.resourceRoot = root.string();
    World world(config);
    auto& service = world.addService(std::make_unique<RenderService>(world, RenderDevice::create()));
    service.sprites().usePrefetch(std::make_shared<ArtPrefetch>(root.string() + "/art"));
    auto& cam = world.createObject("Main Camera");
    cam.setTag(Camera::kMainTag);
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<Camera>().orthographicSize = 13;
    auto& broken = world.createObject("broken").addComponent<SpriteRenderer>();
    broken.setSprite("art/broken");
    broken.size = Vec2{4, 4};
    world.step(1.0f / 60);  // found out while drawn
    world.step(1.0f / 60);  // the checker from the next frame on
    EXPECT_TRUE(broken.sprite.placeholder());
    int magenta = 0;  // the checker's squares are about 50 px across here
    // The four samples lie 25 px either side of the centre, one inside each of the squares that
    // meet there. Diagonal squares match, so a checker gives 2 magenta hits, where a plain magenta
    // fill would give 4 and an undrawn sprite 0.
    for (int dx : {-25, 25})
      for (int dy : {-25, 25})
        magenta += testing_support::near(service.device()->pixel(360 + dx, 640 + dy), Color{1, 0, 1, 1});
    EXPECT_EQ(magenta, 2);
  }
  // The block above has closed by now, so the world is gone before its resource folder is.
  fs::remove_all(root);
}

}  // namespace
