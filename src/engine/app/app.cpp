#include "engine/app/app.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/animation/alpha_writer.hpp"
#include "engine/app/input_recorder.hpp"
#include "engine/animation/particle_system.hpp"
#include "engine/app/frame_pacer.hpp"
#include "engine/app/frame_times.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/input/sdl_input.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/render/art_prefetch.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/render_work.hpp"
#include "engine/render/particle_renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/storage/pictures_folder.hpp"
#include "engine/storage/user_data_folder.hpp"
#include "engine/tween/tween_engine.hpp"

namespace engine {
namespace {

PointerPhase phaseOf(const InputEvent& e) {
  if (std::holds_alternative<PointerDown>(e)) return PointerPhase::Down;
  if (std::holds_alternative<PointerUp>(e)) return PointerPhase::Up;
  return PointerPhase::Move;
}

const PointerEvent* pointerOf(const InputEvent& e) {
  if (auto* d = std::get_if<PointerDown>(&e)) return d;
  if (auto* m = std::get_if<PointerMove>(&e)) return m;
  if (auto* u = std::get_if<PointerUp>(&e)) return u;
  return nullptr;
}

}  // namespace

std::string defaultDataFolder(const AppConfig& config) {
  const std::filesystem::path folder = userDataFolder(config.userFolder);
  if (folder.empty()) return {};
  adoptEarlierDataFolder(userDataHome(), config.earlierUserFolder, folder);
  return folder.string();
}

std::string picturesFolder(const AppConfig& config) {
  if (!config.picturesDir.empty()) return config.picturesDir;
  if (!config.dataDir.empty()) return (std::filesystem::path(config.dataDir) / "pictures").string();
  return userPicturesFolder().string();
}

App::App(AppConfig config) : config_(std::move(config)), began_(SDL_GetPerformanceCounter()) {
  WorldConfig wc;
  wc.resourceRoot = config_.resourceRoot;
  // A seed from the clock is fixed here, so that a recording can name it.
  seed_ = config_.seed != 0 ? config_.seed : uint64_t(SDL_GetPerformanceCounter()) | 1;
  wc.seed = seed_;
  if (!config_.noDataFolder) {
    // The world's data folder makes the folder, and logs (never throws) when it cannot.
    wc.dataFolder = config_.dataDir.empty() ? defaultDataFolder(config_) : config_.dataDir;
  }
  world_ = std::make_unique<World>(wc);
  if (!config_.noDataFolder) world_->setPicturesFolder(picturesFolder(config_));
  // The art is parsed on other cores while the window and the sound device open. Headless runs
  // (tests, the bot) parse on first use: most draw nothing, and their cores run other tests.
  std::shared_ptr<ArtPrefetch> art;
  if (!config_.headless) art = std::make_shared<ArtPrefetch>(config_.resourceRoot + "/art");

  // Services run in the order they are added: input first (it applies the frame's events),
  // drawing last.
  input_ = &world_->addService(std::make_unique<Input>(world_->clock()));
  platform_ = &world_->addService(std::make_unique<Platform>(config_.language));
  platform_->setHeadless(config_.headless);
  platform_->setDevelopmentMode(config_.developmentMode);
  AudioConfig audioConfig;
  audioConfig.headless = config_.headless;
  audio_ = &world_->addService(std::make_unique<Audio>(world_->clock(), world_->resources(), audioConfig));
  physics2d_ = &world_->addService(std::make_unique<Physics2D>(*world_));
  world_->addService(std::make_unique<Physics3D>(*world_));
  world_->addService(std::make_unique<TweensA>(*world_));
  world_->addService(std::make_unique<TweensB>(*world_));

  RenderDeviceDef def;
  def.headless = config_.headless;
  def.title = config_.windowTitle;
  if (!config_.windowIcon.empty()) def.iconSvg = config_.resourceRoot + "/" + config_.windowIcon;
  // The window opens when the first frame is drawn (see RenderService).
  // Headless, the world is simulated without drawing; screenshots draw the frame they show.
  render_ = &world_->addService(std::make_unique<RenderService>(*world_, def, config_.resourceRoot + "/fonts"));
  render_->drawFrames = !config_.headless;
  if (art) render_->sprites().usePrefetch(std::move(art));
  // In the window, at most 6 ms of a frame's 16.7 go on rasterising new art, large pictures are
  // made on a thread of their own, and new art goes into the atlas at the start of the next
  // frame, where writing a page costs no wait.
  if (!config_.headless) {
    // What each scene showed last time, so that the next scene's art is made while one idles;
    // on a first launch, what the game ships (tools/scene_art writes it).
    render_->sceneArt().load(config_.resourceRoot + "/art/scene_art.txt");
    std::string cache = config_.cacheDir;
    if (cache.empty() && !config_.noDataFolder) {
      if (!config_.dataDir.empty()) cache = (std::filesystem::path(config_.dataDir) / "cache").string();
      else if (const auto home = userCacheHome(); !home.empty() && !config_.userFolder.empty())
        cache = (home / config_.userFolder).string();
    }
    if (!cache.empty()) {
      sceneArtFile_ = (std::filesystem::path(cache) / "scene_art.txt").string();
      render_->sceneArt().load(sceneArtFile_);
      // The large pictures made before: a later launch reads them instead of rasterising.
      render_->sprites().useRasterCache((std::filesystem::path(cache) / "rasters").string());
    }
    render_->sprites().setRasterBudget(0.006);
    render_->sprites().setRasterWorker(true);
    render_->sprites().setDeferredUploads(true);
  }
  setAlphaWriter([](GameObject& o, float alpha) {
    if (auto* r = o.getComponent<SpriteRenderer>()) r->color.a = alpha;
  });
  setParticleSystemAwakeHook([](ParticleSystem& system) {
    if (!system.gameObject().getComponent<ParticleRenderer>()) system.gameObject().addComponent<ParticleRenderer>();
  });
  render_->ui().setDeliver([](Component& c, PointerDelivery kind, Vec2 pos, int id) {
    PointerEvent e{pos, id, id == kMousePointer ? PointerButton::Left : PointerButton::Touch};
    switch (kind) {
      case PointerDelivery::Down: c.onPointerDown(e); break;
      case PointerDelivery::Up: c.onPointerUp(e); break;
      case PointerDelivery::Click: c.onPointerClick(e); break;
    }
  });

  if (config_.script) script_.emplace(*config_.script);
  if (!config_.recordPath.empty()) {
    recorder_ = std::make_unique<InputRecorder>(config_.recordPath, seed_);
    if (!recorder_->ok()) log::error("cannot write the recording " + config_.recordPath);
  }
  if (!config_.frameTimesFile.empty()) frameTimes_ = std::make_unique<FrameTimes>(config_.frameTimesFile);
  render_->measureCoverage = frameTimes_ != nullptr;
  // The first frame's time runs from here: it is drawn at once, without waiting a frame.
  lastCounter_ = SDL_GetPerformanceCounter();
}

bool App::windowed() const { return !config_.headless && (translator_ || render_->devicePending()); }

void App::adoptWindow() {
  RenderDevice* device = render_->device();
  if (translator_ || !device || device->headless()) return;
  translator_ = std::make_unique<SdlInputTranslator>(Vec2{float(device->width()), float(device->height())});
  // Controllers already plugged in are announced as added by the first poll.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) padsInitialised_ = true;
  else log::warning(std::string("no game controllers: ") + SDL_GetError());
  pacer_ = FramePacer(device->vsync());
}

App::~App() {
  if (frameTimes_) frameTimes_->finish(render_->spriteTextureBytes());
  if (!sceneArtFile_.empty() && !render_->sceneArt().save(sceneArtFile_))
    log::warning("cannot keep what the scenes show in " + sceneArtFile_);
  world_.reset();  // components first, while the services they talk to still exist
  translator_.reset();  // closes the controllers
  if (padsInitialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool App::quitting() const {
  if (quitRequested_ || input_->quitRequested() || platform_->quitRequested()) return true;
  if (config_.maxFrames >= 0 && frames_ >= config_.maxFrames) return true;
  if (config_.maxSeconds >= 0 && time_ >= config_.maxSeconds - 1e-9) return true;
  return false;
}

void App::feed(const InputEvent& event) {
  // Input fed from inside the step (the bot, the monkey) takes effect in the next frame, and is
  // recorded at that frame's time, where a replayed script feeds it.
  if (recorder_) recorder_->record(time_ + stepSeconds_, event);
  // The interface takes the pointers that land on its buttons; the game's gestures then never
  // see them, so pressing a button does not steer a brick.
  if (const PointerEvent* p = pointerOf(event)) {
    // A finger or the mouse hides the focus ring until a key or the pad is used again.
    if (std::holds_alternative<PointerDown>(event)) render_->focus().hide();
    if (render_->ui().pointer(p->position, phaseOf(event), p->pointerId)) return;
  }
  // Likewise the keys and pad that move or press the focus while there is a button to visit.
  if (render_->focus().take(event)) return;
  input_->feed(event);
}

void App::pollWindow() {
  if (!translator_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (auto event = translator_->translate(e)) {
      if (auto* key = std::get_if<KeyDown>(&*event); key && key->key == Key::F11)
        if (render_->device()) render_->device()->toggleFullscreen();
      feed(*event);
    }
  }
}

namespace {
double msBetween(uint64_t from, uint64_t to) {
  return double(to - from) * 1000.0 / double(SDL_GetPerformanceFrequency());
}
}  // namespace

float App::nextFrameSeconds() {
  if (config_.frameLengths) {
    lastWaitMs_ = 0;
    return config_.frameLengths();
  }
  // Until the window opens, at the first frame drawn, frames last the real time too.
  if (!windowed()) {
    lastWaitMs_ = 0;
    return kFixedFrameSeconds;
  }
  // After a frame that was not shown (its scene was replaced at its end) the next one goes to
  // the screen at once; the beat starts again from it.
  if (render_->stats().presented) {
    lastWaitMs_ = pacer_.wait(world_->clock().targetFrameRate);
  } else {
    pacer_.restart();
    lastWaitMs_ = 0;
  }
  const uint64_t now = SDL_GetPerformanceCounter();
  const double elapsed = double(now - lastCounter_) / double(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  // Within the lengths a script's frame may have, so that a recording of it plays again.
  return std::clamp(float(elapsed), kShortestFrameSeconds, kLongestFrameSeconds);
}

void App::frame() {
  const uint64_t started = SDL_GetPerformanceCounter();
  pollWindow();
  const uint64_t polled = SDL_GetPerformanceCounter();
  const float measured = nextFrameSeconds();
  // A replay steps the frame lengths it was recorded with, so its frames fall as they did.
  const float seconds = script_ ? script_->frameSeconds(float(time_)).value_or(measured) : measured;
  if (recorder_) recorder_->frame(time_, seconds);
  const uint64_t stepStart = SDL_GetPerformanceCounter();
  if (script_) script_->advance(float(time_), *this);
  for (auto& source : sources_) source->advance(float(time_), *this);
  stepSeconds_ = seconds;
  world_->step(seconds);  // its drawing presents the frame
  stepSeconds_ = 0;
  adoptWindow();
  const uint64_t stepEnd = SDL_GetPerformanceCounter();
  time_ += seconds;
  ++frames_;
  const RenderStats& drawn = render_->stats();
  if (translator_ && drawn.presented) pacer_.observe(measured, lastWaitMs_, world_->clock().targetFrameRate);
  if (frameTimes_) {
    FrameSample f;
    // Headless the frame time is simulated; the real time is what the frame cost. In the window
    // it is the time between two presents, so a slow present shows in full.
    if (!windowed()) {
      f.intervalMs = msBetween(started, stepEnd);
    } else if (drawn.presented && lastPresentedAt_) {
      f.intervalMs = std::chrono::duration<double, std::milli>(drawn.presentedAt - *lastPresentedAt_).count();
    } else {
      f.intervalMs = double(measured) * 1000.0;
    }
    f.eventsMs = msBetween(started, polled);
    f.waitMs = lastWaitMs_;
    f.drawMs = drawn.drawSeconds * 1000.0;
    f.presentMs = drawn.presentSeconds * 1000.0;
    f.updateMs = std::max(0.0, msBetween(stepStart, stepEnd) - f.drawMs - f.presentMs);
    f.drawCalls = drawn.drawCalls;
    f.triangles = drawn.triangles;
    f.coverage = drawn.coverage;
    const RenderWork& work = renderWork();
    f.rasters = work.rasters;
    f.rasterMs = work.rasterSeconds * 1000.0;
    f.texts = work.texts;
    f.textMs = work.textSeconds * 1000.0;
    f.uploadedBytes = work.uploadedBytes;
    f.atMs = msBetween(began_, stepEnd);
    frameTimes_->record(f);
  }
  if (drawn.presented) lastPresentedAt_ = drawn.presentedAt;
  renderWork() = {};
}

int App::run() {
  while (!quitting()) frame();
  if (recorder_) recorder_->record(time_, QuitRequested{});  // a replay ends where this did
  // A file asked for that is lost (a full device) fails the session: whoever asked for it
  // would otherwise find it missing or cut short with nothing said.
  bool written = true;
  if (!config_.screenshotAtQuit.empty()) written = screenshot(config_.screenshotAtQuit) && written;
  if (recorder_ && !recorder_->ok()) {
    log::error("the recording " + config_.recordPath + " could not be written in full");
    written = false;
  }
  if (frameTimes_) {
    frameTimes_->finish(render_->spriteTextureBytes());
    if (!frameTimes_->ok()) {
      log::error("the frame times " + config_.frameTimesFile + " could not be written in full");
      written = false;
    }
  }
  return written ? 0 : kOutputNotWritten;
}

void App::drawFrame() {
  const bool drawing = render_->drawFrames;
  render_->drawFrames = true;
  render_->draw();
  render_->drawFrames = drawing;
}

bool App::screenshot(const std::string& path) {
  RenderDevice* device = render_->openDevice();
  if (!device) {
    log::error("no picture to save in " + path + ": there is no drawing device");
    return false;
  }
  if (!render_->drawFrames) drawFrame();
  return device->screenshot(path);
}

std::optional<Vec2> App::locate(const std::string& objectName) {
  GameObject* object = world_->find(objectName);
  if (!object) return std::nullopt;

  // Interface elements: the centre of the rectangle they were laid out in last frame.
  render_->walkCanvases(false);
  for (const UiEventSystem::Target& t : render_->ui().targets()) {
    if (t.object == object) return t.centre();
  }
  if (object->getComponent<RectTransform>()) return std::nullopt;  // hidden or not hittable

  // World objects: where the main camera shows them.
  if (Camera* camera = Camera::main(*world_)) {
    const Vec3 s = camera->worldToScreenPoint(object->transform().position());
    return Vec2{s.x, s.y};
  }
  return std::nullopt;
}

}  // namespace engine
