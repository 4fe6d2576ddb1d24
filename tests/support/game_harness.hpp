// Boots the real game headless in a fresh data folder and steps it frame by frame: the same
// App, scenes and context as the program, with every event on the shared dispatcher recorded.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/device_settings.hpp"
#include "data/singleton.hpp"
#include "engine/app/app.hpp"
#include "framework/context.hpp"
#include "locale/language.hpp"
#include "scenes/scenes.hpp"

namespace test {

struct RecordedEvent {
  std::string name;
  fw::EventData::Kind kind = fw::EventData::Kind::None;
  std::string text;
  int integer = 0;
  double time = 0;  ///< seconds of frame time when dispatched
};

struct HarnessOptions {
  std::string language{};  ///< stands in for the system language; "" = English
  uint64_t seed = 1;
  std::string firstScene = "01_Init";
  std::string dataDir{};                        ///< "" = a fresh temporary folder, removed afterwards
  std::string resourceRoot{};                   ///< "" = the shipped assets
  bool boot = true;                             ///< load the first scene at once
  std::string recordPath{};                     ///< write every input as script lines here
  std::optional<engine::Script> script{};       ///< play these input lines
  std::function<float()> frameLengths{};        ///< each frame's seconds, as a window's; empty: 1/60
  std::vector<scenes::SceneRow> extraScenes{};  ///< rows added to the table of scenes
  bool calm = false;                            ///< calm mode stored on, as `--calm` does
};

class GameHarness {
 public:
  explicit GameHarness(HarnessOptions options = {}) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
      std::string pattern = (std::filesystem::temp_directory_path() / "bt-test-XXXXXX").string();
      options_.dataDir = mkdtemp(pattern.data());
      ownsDataDir_ = true;
    }
    engine::AppConfig config;
    config.headless = true;
    config.seed = options_.seed;
    config.language = options_.language.empty() ? "en" : options_.language;
    config.dataDir = options_.dataDir;
    if (!options_.resourceRoot.empty()) config.resourceRoot = options_.resourceRoot;
    config.recordPath = options_.recordPath;
    config.script = options_.script;
    config.frameLengths = options_.frameLengths;
    app_ = std::make_unique<engine::App>(config);
    if (options_.calm) game::DeviceSettings::Of(app_->world()).setCalmMode(true);
    scenes::registerAll(app_->world(), options_.extraScenes);
    if (options_.boot) boot();
  }

  ~GameHarness() {
    app_.reset();
    if (ownsDataDir_) std::filesystem::remove_all(options_.dataDir);
  }

  void boot() {
    app_->world().scenes().loadNow(options_.firstScene);
    hook();
  }

  engine::App& app() { return *app_; }
  engine::World& world() { return app_->world(); }
  const std::string& dataDir() const { return options_.dataDir; }

  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void seconds(double s) {
    const double end = app_->time() + s;
    while (app_->time() < end - 1e-9) frame();
  }
  /// Steps until `done` holds or `maxSeconds` of frame time pass; true when it held.
  bool runUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = app_->time() + maxSeconds;
    while (!done()) {
      if (app_->time() >= end) return false;
      frame();
    }
    return true;
  }

  fw::Context* context() { return fw::Context::of(world()); }
  /// This game's own holder and language table (another harness has its own).
  game::Singleton& singleton() { return game::Singleton::Of(world()); }
  game::Language& language() { return game::Language::Of(world()); }
  void dispatch(const std::string& name, const fw::EventData& data = {}) {
    if (auto* c = context()) c->dispatcher().dispatch(name, data);
  }

  const std::vector<RecordedEvent>& events() const { return events_; }
  int count(const std::string& name) const {
    int n = 0;
    for (const auto& e : events_) n += e.name == name;
    return n;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : events_) out.push_back(e.name);
    return out;
  }

  bool loaded(const std::string& scene) { return world().scenes().isLoaded(scene); }
  std::string profilePath() const { return options_.dataDir + "/user.json"; }
  std::string profileText() const {
    std::ifstream in(profilePath());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  void frame() {
    app_->frame();
    hook();
  }
  // The context appears when "01_Init" comes up; from then on every event is recorded.
  void hook() {
    fw::Context* c = fw::Context::of(world());
    if (!c || c == hooked_) return;
    hooked_ = c;
    c->dispatcher().addObserver([this](const fw::Event& e) {
      RecordedEvent r;
      r.name = std::string(e.name);
      r.kind = e.data.kind();
      if (r.kind == fw::EventData::Kind::Text) r.text = e.data.text();
      if (r.kind == fw::EventData::Kind::Integer) r.integer = e.data.integer();
      r.time = app_->time();
      events_.push_back(std::move(r));
    });
  }

  HarnessOptions options_;
  bool ownsDataDir_ = false;
  std::unique_ptr<engine::App> app_;
  fw::Context* hooked_ = nullptr;
  std::vector<RecordedEvent> events_;
};

}  // namespace test
