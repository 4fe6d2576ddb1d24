// The real game, headless: the game-over zoom over a tall tower draws a whole picture in every
// frame. The camera's clear colour is made one the game never draws, so any part of the view that
// no sky or ground covers shows it; and every hill strip of the landscape reaches across the view.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/scene_names.hpp"
#include "engine/app/app.hpp"
#include "engine/app/script.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "play/game_camera_view.hpp"
#include "play/landscape_view.hpp"
#include "scenes/scenes.hpp"

namespace {

constexpr double kZoomRunShown = 22;  // seconds: play pressed at 16, the run starts 1.9 s later

void runZoomUntil(engine::App& app, double seconds) {
  while (app.time() < seconds - 1e-9 && !app.quitting()) app.frame();
}

/// The pixels of the drawn frame's outer rows and columns (every 8th) that show the clear colour.
std::vector<std::string> uncoveredEdges(engine::App& app) {
  app.drawFrame();
  engine::RenderDevice* device = app.render().device();
  std::vector<std::string> bare;
  if (!device) return {"no drawing device"};
  const std::vector<uint8_t> rgba = device->readPixels();
  const int w = device->width(), h = device->height();
  auto check = [&](int x, int y) {
    const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
    // Magenta, perhaps under a translucent panel of the interface: red and blue well over green.
    if (i + 2 < rgba.size() && int(rgba[i]) > int(rgba[i + 1]) + 80 && int(rgba[i + 2]) > int(rgba[i + 1]) + 80)
      bare.push_back(std::to_string(x) + "," + std::to_string(y));
  };
  for (int x = 0; x < w; x += 8) check(x, 0), check(x, h - 1);
  for (int y = 0; y < h; y += 8) check(0, y), check(w - 1, y);
  return bare;
}

/// Parts of the view's width that a strip of the landscape leaves open (strip name and x).
std::vector<std::string> stripGaps(engine::World& world, const engine::Camera& camera) {
  std::vector<std::string> gaps;
  const auto views = world.findAll<game::LandscapeView>();
  if (views.empty() || !views[0]->currentLandscape) return {"no landscape"};
  const engine::Rect view = camera.worldView();
  for (const char* strip : {"_far", "_mid", "_near"}) {
    std::vector<engine::SpriteRenderer*> copies;
    for (auto* r : views[0]->currentLandscape->getComponentsInChildren<engine::SpriteRenderer>())
      if (r->gameObject().name().ends_with(strip)) copies.push_back(r);
    // Walk across the view in small steps; each step must lie on a copy.
    for (float x = view.x; x <= view.x + view.w; x += view.w / 64) {
      bool covered = false;
      for (auto* r : copies) {
        const float half = r->drawSize().x * r->transform().lossyScale().x / 2;
        const float at = r->transform().position().x;
        covered = covered || (x >= at - half && x <= at + half);
      }
      if (!covered) {
        gaps.push_back(std::string(strip) + " at x " + std::to_string(x));
        break;
      }
    }
  }
  return gaps;
}

TEST(GameOverZoomTest, EveryFrameOfTheZoomOverATallTowerIsWhole) {
  engine::AppConfig config;
  config.headless = true;
  config.noDataFolder = true;
  config.seed = 1;
  config.language = "en";  // no voice line first: the zoom starts at once
  engine::ScriptError error;
  config.script = engine::parseScript("16 press PlayButton\n", &error);
  ASSERT_TRUE(config.script) << error.message;
  engine::App app(config);
  ASSERT_NE(app.render().device(), nullptr) << "no headless drawing device";
  scenes::registerAll(app.world());
  app.world().scenes().loadNow(game::SceneNames::Init);
  runZoomUntil(app, kZoomRunShown);

  engine::World& world = app.world();
  const auto cameras = world.findAll<game::GameCameraView>();
  ASSERT_EQ(cameras.size(), 1u);
  game::GameCameraView& zoom = *cameras[0];
  engine::Camera* camera = zoom.cam.get();
  ASSERT_NE(camera, nullptr);
  camera->backgroundColor = engine::Color{1, 0, 1, 1};
  ASSERT_TRUE(uncoveredEdges(app).empty()) << "the run's view is whole before the zoom";

  constexpr int kTowerHeight = 160;
  zoom.StartGameOverZoom(kTowerHeight);
  const double end = app.time() + game::GameCameraView::GAME_OVER_ZOOM_SECONDS + 0.5;
  while (app.time() < end) {
    for (int i = 0; i < 10; ++i) app.frame();
    SCOPED_TRACE("half-height " + std::to_string(camera->orthographicSize));
    const std::vector<std::string> bare = uncoveredEdges(app);
    EXPECT_TRUE(bare.empty()) << bare.size() << " edge pixels show the clear colour, the first at " << bare[0];
    const std::vector<std::string> gaps = stripGaps(world, *camera);
    EXPECT_TRUE(gaps.empty()) << gaps[0];
    if (!bare.empty() || !gaps.empty()) break;
  }
  EXPECT_NEAR(camera->orthographicSize, game::GameCameraView::GameOverSize(kTowerHeight), 0.01f)
      << "the zoom has ended";
}

}  // namespace
