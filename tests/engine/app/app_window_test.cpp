// The app in a real window: SDL's dummy video driver gives a real window and renderer,
// events go into SDL's own queue as the system would put them there (window pixels), and the
// app polls, converts and feeds them. Whatever the window's size and shape, a point lands where
// that point of the canvas is drawn; each frame is presented once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <memory>
#include <string>

#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/render_service.hpp"

namespace engine {
namespace {

constexpr float kCanvasW = 720, kCanvasH = 1280;  // pixels

class AppWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setQuiet(true);
    // A window that needs no display. SDL maps pointer events the same way for every video
    // driver and renderer; these two load no GL driver (whose allocations the leak checker
    // would report).
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    setenv("ALSOFT_DRIVERS", "null", 1);  // no sound device wanted
    AppConfig config;
    config.headless = false;
    config.noDataFolder = true;
    config.seed = 1;
    app_ = std::make_unique<App>(config);
    app_->frame();  // the window opens with the first frame drawn
    RenderDevice* device = app_->render().device();
    if (!device || !device->window()) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
    window_ = device->window();
    app_->world().clock().targetFrameRate = 0;  // no waiting between frames
  }
  void TearDown() override { app_.reset(); }

  void resize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    app_->frame();
  }
  Vec2 windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {float(w), float(h)};
  }
  /// Where canvas point `c` is shown: the canvas fills the window as far as its shape allows,
  /// centred, with bars on the other sides.
  Vec2 shownAt(Vec2 c) const {
    const Vec2 size = windowSize();
    const float scale = std::min(size.x / kCanvasW, size.y / kCanvasH);
    return {(size.x - kCanvasW * scale) / 2 + c.x * scale, (size.y - kCanvasH * scale) / 2 + c.y * scale};
  }
  float scale() const {
    const Vec2 size = windowSize();
    return std::min(size.x / kCanvasW, size.y / kCanvasH);
  }
  void push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  void mouse(Uint32 type, Vec2 windowPoint) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(window_);
      e.motion.state = SDL_BUTTON_LMASK;
      e.motion.x = int(std::lround(windowPoint.x));
      e.motion.y = int(std::lround(windowPoint.y));
    } else {
      e.button.windowID = SDL_GetWindowID(window_);
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = int(std::lround(windowPoint.x));
      e.button.y = int(std::lround(windowPoint.y));
    }
    push(e);
  }
  void finger(Uint32 type, Vec2 windowPoint) {
    const Vec2 size = windowSize();
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 5;
    e.tfinger.windowID = SDL_GetWindowID(window_);
    e.tfinger.x = windowPoint.x / size.x;  // touches come in 0..1 of the window
    e.tfinger.y = windowPoint.y / size.y;
    e.tfinger.pressure = 1;
    push(e);
  }
  std::string where() const {
    const Vec2 size = windowSize();
    return "in a " + std::to_string(int(size.x)) + " x " + std::to_string(int(size.y)) + " window";
  }
  /// Taps, touches and a 60-pixel drag at the current window size.
  void checkPointer() {
    const float tolerance = 1.5f / std::min(scale(), 1.0f);  // a window pixel, in canvas pixels
    Input& input = app_->input();
    for (const Vec2 c : {Vec2{360, 640}, Vec2{90, 1180}, Vec2{650, 80}}) {
      mouse(SDL_MOUSEBUTTONDOWN, shownAt(c));
      app_->frame();
      EXPECT_TRUE(input.pointerDown()) << where();
      EXPECT_NEAR(input.pointerPosition().x, c.x, tolerance) << "mouse " << where();
      EXPECT_NEAR(input.pointerPosition().y, c.y, tolerance) << "mouse " << where();
      // Dragged 60 window pixels right: as far as 60 window pixels show on the canvas.
      mouse(SDL_MOUSEMOTION, shownAt(c) + Vec2{60, 0});
      app_->frame();
      EXPECT_NEAR(input.gestures().dragDelta().x, 60 / scale(), tolerance) << "drag " << where();
      mouse(SDL_MOUSEBUTTONUP, shownAt(c) + Vec2{60, 0});
      app_->frame();

      finger(SDL_FINGERDOWN, shownAt(c));
      app_->frame();
      EXPECT_NEAR(input.pointerPosition().x, c.x, tolerance) << "touch " << where();
      EXPECT_NEAR(input.pointerPosition().y, c.y, tolerance) << "touch " << where();
      finger(SDL_FINGERUP, shownAt(c));
      app_->frame();
    }
  }

  std::unique_ptr<App> app_;
  SDL_Window* window_ = nullptr;
};

TEST_F(AppWindowTest, PointerLandsOnTheCanvasPointShownUnderItAtEveryWindowSize) {
  // The window the game opens on a 1920 x 1080 screen, the canvas's own size, a small one, two
  // landscape ones and a tall narrow one.
  for (const Vec2 size :
       {Vec2{546, 972}, Vec2{720, 1280}, Vec2{360, 640}, Vec2{1000, 562}, Vec2{1920, 1080}, Vec2{500, 1300}}) {
    resize(int(size.x), int(size.y));
    ASSERT_EQ(windowSize(), size);
    checkPointer();
  }
}

TEST_F(AppWindowTest, PointerLandsOnTheCanvasPointShownUnderItInFullScreen) {
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.windowID = SDL_GetWindowID(window_);
  f11.key.state = SDL_PRESSED;
  f11.key.keysym.sym = SDLK_F11;
  f11.key.keysym.scancode = SDL_SCANCODE_F11;
  push(f11);
  app_->frame();
  app_->frame();
  ASSERT_TRUE(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  checkPointer();
}

// A screenshot of a window holds what the window shows, at the window's size: reading the
// canvas's 720 x 1280 pixels out of a smaller window gave a cropped picture with black bars.
TEST_F(AppWindowTest, AScreenshotIsTheWindowAsShown) {
  resize(546, 972);
  const std::string path = testing::TempDir() + "bt-window-shot-" + std::to_string(::getpid()) + ".png";
  ASSERT_TRUE(app_->screenshot(path));
  std::FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_TRUE(f);
  unsigned char header[24] = {};
  ASSERT_EQ(std::fread(header, 1, sizeof header, f), sizeof header);
  std::fclose(f);
  std::remove(path.c_str());
  const auto be32 = [&](int at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  EXPECT_EQ(be32(16), 546);  // the PNG's width and height, from its header
  EXPECT_EQ(be32(20), 972);
}

// Each present waits for the display with vsync: two a frame halve the frame rate.
TEST_F(AppWindowTest, EachFrameIsPresentedOnce) {
  const long before = app_->render().device()->presents();
  for (int i = 0; i < 10; ++i) app_->frame();
  EXPECT_EQ(app_->render().device()->presents() - before, 10);
}

// A frame at whose end a scene is built is not shown (the next shows the scene), so the first
// picture of a scene is not held back by a present of the one before; a scene loading every
// frame still shows.
TEST_F(AppWindowTest, AFrameWhoseEndBuildsASceneIsNotShown) {
  SceneManager& scenes = app_->world().scenes();
  scenes.registerScene("next", [](World& w, Scene&) { w.createObject("built"); });
  RenderDevice& device = *app_->render().device();
  struct Case {
    const char* what;
    int loadingFrames, framesShown;
  };
  for (const Case c : {Case{"one load", 1, 1}, Case{"a load every frame", 8, 3}}) {
    SCOPED_TRACE(c.what);
    const long before = device.presents();
    for (int i = 0; i < c.loadingFrames; ++i) {
      scenes.load("next");
      app_->frame();
      EXPECT_FALSE(app_->world().find("built") == nullptr);
    }
    app_->frame();
    EXPECT_EQ(device.presents() - before, c.framesShown);
    EXPECT_TRUE(app_->render().stats().presented);
  }
  // A background load shows up to the frame at whose end it is built.
  const long before = device.presents();
  auto held = scenes.loadAsync("next");
  held->allowSceneActivation = false;
  for (int i = 0; i < 4; ++i) app_->frame();
  EXPECT_EQ(device.presents() - before, 4);
  held->allowSceneActivation = true;
  app_->frame();
  EXPECT_TRUE(held->isDone());
  EXPECT_EQ(device.presents() - before, 4);
}

// A screenshot shows the frame as it is, even one at whose end a scene is built.
TEST_F(AppWindowTest, ADrawAskedForIsShownWhateverTheScenesDo) {
  app_->world().scenes().registerScene("next", [](World&, Scene&) {});
  app_->world().scenes().load("next");
  const long before = app_->render().device()->presents();
  app_->drawFrame();
  EXPECT_EQ(app_->render().device()->presents() - before, 1);
}

TEST(AppHeadless, EachDrawnFrameIsPresentedOnce) {
  log::setQuiet(true);
  AppConfig config;
  config.headless = true;
  config.noDataFolder = true;
  App app(config);
  app.render().drawFrames = true;
  for (int i = 0; i < 10; ++i) app.frame();
  EXPECT_EQ(app.render().device()->presents(), 10);
}

}  // namespace
}  // namespace engine
