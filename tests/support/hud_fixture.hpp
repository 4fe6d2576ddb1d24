// A small world for the camera, score, highscore, hero-meter and milestone pieces: tween
// engines A and B, a play camera, a test context that pairs just these views with their
// mediators and maps "UPDATE_SCORE", and the run state, profile and tables of its own.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/event_types.hpp"
#include "data/config_service.hpp"
#include "data/game_model.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/framework.hpp"
#include "locale/language.hpp"
#include "play/brick.hpp"
#include "play/game_camera_mediator.hpp"
#include "play/hero_meter_mediator.hpp"
#include "play/highscore_mediator.hpp"
#include "play/milestone_mediator.hpp"
#include "play/score_mediator.hpp"
#include "play/update_score_command.hpp"

namespace hud_test {

struct Shared {
  game::GameModel model;
  game::UserState user;
  game::ConfigService config;
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("bt-hud-" + std::to_string(::getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  engine::DataFolder folder{dir.string()};
  game::StorageService storage{folder};
  ~Shared() { std::filesystem::remove_all(dir); }
};

struct TestContext : fw::Context {
  TestContext(engine::World* world, Shared& shared) : Context(world), shared_(shared) {}
  void mapBindings() override {
    injector().bindValue(shared_.model);
    injector().bindValue(shared_.user);
    injector().bindValue(shared_.config);
    injector().bindValue(shared_.storage);
    mediators().mapView<game::GameCameraView, game::GameCameraMediator>();
    mediators().mapView<game::ScoreView, game::ScoreMediator>();
    mediators().mapView<game::HighscoreView, game::HighscoreMediator>();
    mediators().mapView<game::HeroMeterView, game::HeroMeterMediator>();
    mediators().mapView<game::MilestoneView, game::MilestoneMediator>();
    commands().map<game::UpdateScoreCommand>(game::EventTypes::UPDATE_SCORE);
  }

 private:
  Shared& shared_;
};

/// Records the names (and integer payloads) of shared events.
struct EventLog {
  std::vector<std::string> seen;
  int count(const std::string& name) const { return int(std::count(seen.begin(), seen.end(), name)); }
};

class HudTest : public ::testing::Test {
 protected:
  Shared shared;
  engine::World world;
  TestContext context{&world, shared};
  EventLog events;
  engine::Camera* camera = nullptr;
  int nextKey_ = 0;

  HudTest() {
    world.addService(std::make_unique<engine::Audio>(world.clock(), world.resources(), engine::AudioConfig{true}));
    world.addService(std::make_unique<engine::TweensA>(world));
    world.addService(std::make_unique<engine::TweensB>(world));
    game::Language::Of(world).SetCurrent("en");
    shared.config.LoadTable("milestones", R"([{"target_milestone": 1, "distance": 10},
                                              {"target_milestone": 3, "distance": 15}])");
    shared.config.LoadTable("herolevel", R"([{"level": 1, "needed_bricks": 5},
                                             {"level": 2, "needed_bricks": 6}])");
    context.start();
    auto& cameraObject = world.createObject("camera");
    cameraObject.setTag(engine::Camera::kMainTag);
    camera = &cameraObject.addComponent<engine::Camera>();
    camera->orthographicSize = 13;
    camera->setAspect(9.0f / 16.0f);
  }

  void dispatch(const char* name, const fw::EventData& data = {}) { context.dispatcher().dispatch(name, data); }
  /// Records every dispatch of these events from now on.
  void record(std::initializer_list<const char*> names) {
    for (const char* name : names)
      context.dispatcher().addListener(
          name, &events, [this, n = std::string(name)] { events.seen.push_back(n); }, nextKey_++);
  }
  /// Runs frames of 1/60 s for `seconds` of game time.
  void run(float seconds) {
    const int frames = int(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) world.step(1.0f / 60);
  }
  /// A view on a new object, its fields set by `setup` before it wakes and registers.
  template <class V, class F>
  V& makeView(const char* name, F&& setup) {
    engine::World::BuildScope scope(world);
    auto& object = world.createObject(name);
    auto& view = object.addComponent<V>();
    setup(view);
    return view;
  }
  /// A view added to an existing object (the camera's own).
  template <class V, class F>
  V& addView(engine::GameObject& object, F&& setup) {
    engine::World::BuildScope scope(world);
    auto& view = object.addComponent<V>();
    setup(view);
    return view;
  }
  /// A landed brick standing at `position`, its own behaviour switched off (only its kind, its
  /// place and its freezing matter here).
  game::Brick& makeBrick(engine::Vec3 position, bool stinky = false) {
    game::Brick* brick = nullptr;
    {
      engine::World::BuildScope scope(world);
      auto& object = world.createObject("brick_test");
      object.transform().setPosition(position);
      auto& ice = world.createObject("ice", &object);
      brick = &object.addComponent<game::Brick>();
      brick->ice = &ice;
      brick->kind.isStinky = stinky;
    }
    brick->setEnabled(false);
    brick->isDown = true;
    return *brick;
  }
};

}  // namespace hud_test
