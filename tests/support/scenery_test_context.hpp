// A small world for the scenery and mud-thrower tests: tween engine B, a context that pairs only
// the scenery views with their mediators, and a journal of shared events with their game times.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/framework.hpp"
#include "opponents/bucket_character_mediator.hpp"
#include "opponents/mud_thrower_mediator.hpp"
#include "play/decoration_mediator.hpp"
#include "play/landscape_mediator.hpp"

namespace scenery_test {

class SceneryTestContext : public fw::Context {
 public:
  using Context::Context;

 protected:
  void mapBindings() override {
    mediators().mapView<game::DecorationView, game::DecotarionMediator>();
    mediators().mapView<game::LandscapeView, game::LandscapeMediator>();
    mediators().mapView<game::MudThrowerView, game::MudThrowerMediator>();
    mediators().mapView<game::BucketcharacterView, game::BucketCharacterMediator>();
  }
};

struct Heard {
  std::string name;
  double time;
};

class SceneryFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  engine::World world{engine::WorldConfig{BT_ASSETS_DIR, "", 7}};
  engine::TweensB& tweensB = world.addService(std::make_unique<engine::TweensB>(world));
  SceneryTestContext context{&world};
  std::vector<Heard> heard;

  void SetUp() override { context.start(); }

  /// Records every dispatch of `name` with the game time it came at.
  void record(const char* name) {
    context.dispatcher().addListener(
        name, this,
        [this, n = std::string(name)] {
          heard.push_back({n, world.clock().time});
        },
        listenKeys_++);
  }
  int count(const std::string& name) const {
    int n = 0;
    for (const Heard& h : heard) n += h.name == name;
    return n;
  }
  void dispatch(const char* name) { context.dispatcher().dispatch(name); }
  void frame() { world.step(kFrame); }
  /// Steps frames until `seconds` more of game time have passed.
  void runFor(double seconds) {
    const double until = world.clock().time + seconds - 1e-6;
    while (world.clock().time < until) frame();
  }

 private:
  int listenKeys_ = 0;
};

}  // namespace scenery_test
