// In the window, a scene's pictures are made ahead from what its first frame showed last time:
// when it comes, even before the worker is done with them, its first frame is shown whole
// instead of held while they are made.
#include "engine/render/window_fixture.hpp"

#include "engine/render/scene_art.hpp"

using namespace engine;
using testing_support::hex;
using testing_support::kBlue;
using testing_support::kRed;
using testing_support::near;

namespace {

struct ArtAheadTest : testing_support::WindowFixture {
  void SetUp() override {
    WindowFixture::SetUp();
    // A large red brick: its picture is made on the worker, so a first frame without it is held.
    world.scenes().registerScene("Tower", [](World& w, Scene&) {
      testing_support::brick(w, "brick_red", {0, 0, 0}, {12, 12});
    });
    brick("brick_blue", {0, -10, 0}, {2, 1});
    frame();
  }
  /// The scene comes (built at a frame's end); then its first frame.
  void visitTower() {
    world.scenes().load("Tower");
    frame();
    frame();
  }
};

TEST_F(ArtAheadTest, AScenesFirstFrameIsLearnedAndItsNextFirstFrameIsWhole) {
  if (!service->device()) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
  long presents = service->device()->presents();
  visitTower();
  EXPECT_EQ(service->device()->presents(), presents) << "held while its picture is made";
  EXPECT_EQ(service->sceneArt().of("Tower"), nullptr) << "learned once its first frames are shown";
  for (int i = 0; i < RenderService::kNotedFrames + 10 && !service->sceneArt().of("Tower"); ++i) {
    service->sprites().waitForRasterWorker();
    frame();
  }
  ASSERT_NE(service->sceneArt().of("Tower"), nullptr);
  const std::vector<ArtSize> learned = *service->sceneArt().of("Tower");
  // The whole frame: the blue brick that was there already, and the red one of the new scene.
  EXPECT_EQ(std::count_if(learned.begin(), learned.end(),
                          [](const ArtSize& a) { return a.path == "art/bricks/brick_red"; }),
            1);
  EXPECT_EQ(learned.size(), 2u);

  // Gone, and every picture made of it forgotten: the next visit starts from nothing but what
  // was learned.
  world.scenes().unload("Tower");
  frame();
  service->sprites().clear();
  presents = service->device()->presents();
  visitTower();
  EXPECT_EQ(service->device()->presents(), presents + 1) << "its first frame was shown, not held";
  EXPECT_TRUE(near(pixel(360, 640), hex(kRed))) << "with its picture";
}

TEST_F(ArtAheadTest, AnExpectedScenesArtIsStoredInTheTimeFramesLeave) {
  if (!service->device()) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
  const std::string art = "art/bricks/brick_red";
  service->sceneArt().learn("Tower", {{art, 768, 768}});
  world.scenes().expect("Tower");
  frame();  // asked for after its present
  SpriteSource* source = service->sprites().get(art).source();
  ASSERT_NE(source, nullptr);
  for (int i = 0; i < 200 && source->readySizes().empty(); ++i) {  // a band of rows a frame at least
    service->sprites().waitForRasterWorker();
    frame();
  }
  EXPECT_EQ(source->readySizes(), (std::vector<std::pair<int, int>>{{768, 768}})) << "made and sent before it is shown";
}

TEST_F(ArtAheadTest, ArtThatIsGoneSinceIsPassedOverNotShownAsMissing) {
  if (!service->device()) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
  service->sceneArt().learn("Tower", {{"art/bricks/brick_gone", 200, 100}, {"../outside", 10, 10}});
  world.scenes().expect("Tower");
  frame();
  EXPECT_FALSE(service->sprites().has("art/bricks/brick_gone"));
  EXPECT_FALSE(service->sprites().has("../outside"));
}

}  // namespace
