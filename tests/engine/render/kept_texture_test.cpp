// What a texture keeps is drawn with its pictures whole in the window: a picture drawn into a
// texture once (a scratch card's cover) or into one that gathers strokes is never drawn again,
// so one still on the raster worker, or waiting for its atlas upload, would be missing for good.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/window_fixture.hpp"

using namespace engine;
using testing_support::hex;
using testing_support::kBlue;
using testing_support::kRed;
using testing_support::near;

namespace {

constexpr int kTextureLayer = 5;
constexpr int kTextureSide = 400;  // pixels; the texture camera shows 4 × 4 units, 100 px a unit

struct KeptPicture {
  const char* name;
  const char* art;
  const char* colour;
  Vec2 size;           ///< world units in the texture
  bool onScreenFirst;  ///< the screen asked for the same size a frame before (worker busy)
  CameraClear clear;   ///< SolidColor: drawn once (Camera::render); Nothing: every frame
};

std::ostream& operator<<(std::ostream& out, const KeptPicture& c) { return out << c.name; }

struct KeptTextureTest : testing_support::WindowFixture, ::testing::WithParamInterface<KeptPicture> {
  std::shared_ptr<RenderTexture> texture;
  Camera* textureCamera = nullptr;

  void SetUp() override {
    WindowFixture::SetUp();
    camera->cullingMask = ~(1u << kTextureLayer);
    frame();  // the window opens
    texture = service->createRenderTexture(kTextureSide, kTextureSide);
    auto& o = world.createObject("TextureCamera");
    o.transform().setPosition({100, 0, -10});
    textureCamera = &o.addComponent<Camera>();
    textureCamera->orthographicSize = 2;
    textureCamera->targetTexture = texture;
    textureCamera->cullingMask = 1u << kTextureLayer;
    textureCamera->backgroundColor = Color::black();
    textureCamera->setEnabled(false);
  }
  Color texel(int x, int y) const {
    SDL_Renderer* r = service->device()->sdl();
    uint8_t p[4] = {0, 0, 0, 0};
    SDL_SetRenderTarget(r, texture->sdl());
    const SDL_Rect at{x, y, 1, 1};
    SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_ABGR8888, p, 4);
    SDL_SetRenderTarget(r, nullptr);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
};

TEST_P(KeptTextureTest, ShowsThePictureTheFirstTimeItIsDrawn) {
  if (!service->device()) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
  const KeptPicture& c = GetParam();
  SpriteRenderer& kept = brick(c.art, {100, 0, 0}, c.size);
  kept.gameObject().setLayer(kTextureLayer);
  if (c.onScreenFirst) {
    // The same art at the same pixels on screen: the frame hands it to the worker.
    brick(c.art, {0, 0, 0}, c.size * (1280.0f / 26 / 100));
    frame();
  }
  if (c.clear == CameraClear::SolidColor) {
    textureCamera->render();
  } else {
    textureCamera->clearFlags = CameraClear::Nothing;
    textureCamera->setEnabled(true);
    frame();
    kept.setEnabled(false);  // a stroke drawn in one frame only
    frame();
  }
  EXPECT_TRUE(near(texel(kTextureSide / 2, kTextureSide / 2), hex(c.colour)));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, KeptTextureTest,
    ::testing::Values(
        KeptPicture{"ALargePictureAskedForTheFirstTime", "brick_red", kRed, {3, 3}, false, CameraClear::SolidColor},
        KeptPicture{"ALargePictureTheWorkerIsMaking", "brick_red", kRed, {3, 3}, true, CameraClear::SolidColor},
        KeptPicture{"ASmallPictureWaitingForItsAtlasUpload",
                    "brick_blue",
                    kBlue,
                    {1, 0.5f},
                    false,
                    CameraClear::SolidColor},
        KeptPicture{"AStrokeOfALargePicture", "brick_red", kRed, {3, 3}, false, CameraClear::Nothing},
        KeptPicture{"AStrokeOfASmallPicture", "brick_blue", kBlue, {1, 0.5f}, false, CameraClear::Nothing}),
    [](const ::testing::TestParamInfo<KeptPicture>& test) { return std::string(test.param.name); });

}  // namespace
