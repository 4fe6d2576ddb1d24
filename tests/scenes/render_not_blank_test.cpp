// The real game, headless: the start menu after the logo intro and a run after "PlayButton"
// both draw a picture that is not blank and shows more than a few colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/scene_names.hpp"
#include "engine/app/app.hpp"
#include "engine/app/script.hpp"
#include "engine/render/render_service.hpp"
#include "scenes/scenes.hpp"

namespace {

constexpr double kMenuShown = 16;  // seconds: the logo intro hands over after 13 s
constexpr double kRunShown = 22;   // seconds: play pressed at 16, the run starts 1.9 s later

struct Picture {
  size_t colours = 0;         // distinct RGB values
  double dominantShare = 1;   // share of the pixels in the commonest colour
  std::vector<uint32_t> rgb;  // for comparing two pictures
};

Picture look(engine::App& app) {
  app.drawFrame();
  Picture p;
  engine::RenderDevice* device = app.render().device();
  if (!device) return p;
  const std::vector<uint8_t> rgba = device->readPixels();
  std::unordered_map<uint32_t, size_t> counts;
  p.rgb.reserve(rgba.size() / 4);
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const uint32_t c = uint32_t(rgba[i]) << 16 | uint32_t(rgba[i + 1]) << 8 | rgba[i + 2];
    p.rgb.push_back(c);
    ++counts[c];
  }
  p.colours = counts.size();
  size_t most = 0;
  for (const auto& [colour, n] : counts) most = std::max(most, n);
  p.dominantShare = p.rgb.empty() ? 1 : double(most) / double(p.rgb.size());
  return p;
}

void runUntil(engine::App& app, double seconds) {
  while (app.time() < seconds - 1e-9 && !app.quitting()) app.frame();
}

void expectDrawn(const Picture& p) {
  EXPECT_GT(p.colours, 16u);
  EXPECT_LT(p.dominantShare, 0.9);  // not one flat fill with a speck on it
}

TEST(RenderNotBlankTest, StartMenuAndRunDrawPictures) {
  engine::AppConfig config;
  config.headless = true;
  config.noDataFolder = true;
  config.seed = 1;
  config.language = "en";
  engine::ScriptError error;
  config.script = engine::parseScript("16 press PlayButton\n", &error);
  ASSERT_TRUE(config.script) << error.message;
  engine::App app(config);
  ASSERT_NE(app.render().device(), nullptr) << "no headless drawing device";
  scenes::registerAll(app.world());
  app.world().scenes().loadNow(game::SceneNames::Init);

  runUntil(app, kMenuShown - 0.1);
  const Picture menu = look(app);
  {
    SCOPED_TRACE("start menu");
    expectDrawn(menu);
  }

  runUntil(app, kRunShown);
  const Picture run = look(app);
  {
    SCOPED_TRACE("run");
    expectDrawn(run);
    // The camera has left the menu for the play station: a different picture.
    ASSERT_EQ(run.rgb.size(), menu.rgb.size());
    size_t changed = 0;
    for (size_t i = 0; i < run.rgb.size(); ++i) changed += run.rgb[i] != menu.rgb[i];
    EXPECT_GT(double(changed) / double(run.rgb.size()), 0.05);
  }
}

}  // namespace
