// A small world for tower-play tests: 2D physics, input, tween engine B, a play camera at rest
// (y 13, half-height 13, so the view's bottom edge is y 0), a test context that maps the
// tower-play views and commands, and plain brick templates built in code.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>


#include "app/event_types.hpp"
#include "app/layers.hpp"
#include "data/brick_kind.hpp"
#include "data/config_service.hpp"
#include "data/game_model.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/framework.hpp"
#include "play/brick.hpp"
#include "play/counter_mediator.hpp"
#include "play/counter_view.hpp"
#include "play/deduct_life_command.hpp"
#include "play/dispenser_mediator.hpp"
#include "play/dispenser_view.hpp"
#include "play/game_over_command.hpp"
#include "play/game_play_mediator.hpp"
#include "play/game_play_view.hpp"
#include "play/lives_mediator.hpp"
#include "play/lives_view.hpp"
#include "support/shared_objects_context.hpp"
#include "support/temp_folder.hpp"

namespace play_test {

using game::kBrickLayer;
inline constexpr float kFrame = 1.0f / 60;

/// The tower-play part of the application context.
inline void mapTowerPlay(fw::Context& c) {
  c.mediators().mapView<game::GamePlayView, game::GamePlayMediator>();
  c.mediators().mapView<game::DispenserView, game::DispenserMediator>();
  c.mediators().mapView<game::LivesView, game::LivesMediator>();
  c.mediators().mapView<game::CounterView, game::CounterMediator>();
  c.commands().map<game::DeductLifeCommand>(game::EventTypes::DEDUCT_LIFE);
  c.commands().map<game::GameOverCommand>(game::EventTypes::GAME_OVER);
}

inline std::string tempFolder() { return test::freshFolder("bt_play_test"); }

/// The kinds of the test's bricks, as the shipped templates of these ids have them.
inline game::BrickKind kindOf(const std::string& id) {
  // Substring search, so one id can set several traits: "brick_tutorial_heavy" would come out as
  // both special and tutorial.
  auto has = [&](const char* word) { return id.find(word) != std::string::npos; };
  game::BrickKind kind;
  // Each matching word marks the brick special and names its intro card, and a later match
  // overwrites the card of an earlier one. "brick_heavy" gets "HEAVY", while "brick_red" matches
  // nothing and keeps the default `special` and `intro`.
  for (const auto& [word, card] :
       {std::pair{"heavy", "HEAVY"}, {"slippery", "ICE"}, {"sticky", "STICKY"}, {"stinky", "STINKY"}})
    if (has(word)) {
      kind.special = true;
      kind.intro = card;
    }
  kind.treasure = has("tresor");
  kind.tutorial = has("tutorial");
  kind.isStinky = has("stinky");
  // Set for plain bricks too: "brick_red" gets true, and only an id containing "stinky" gets
  // false.
  kind.prizeAlert = !kind.isStinky;
  return kind;
}

// Declaration order matters here. The world needs `folder`, the three service references come from
// `addService` on that world, and `storage` uses the world's data folder, so each must stay below
// what it is built from. GoogleTest constructs a new fixture for each test, so nothing in these
// members carries over.
struct PlayFixture : ::testing::Test {
  std::string folder = tempFolder();
  engine::World world{engine::WorldConfig{BT_ASSETS_DIR, folder, 7}};
  engine::Input& input = world.addService(std::make_unique<engine::Input>(world.clock()));
  engine::Physics2D& physics = world.addService(std::make_unique<engine::Physics2D>(world));
  engine::TweensB& tweens = world.addService(std::make_unique<engine::TweensB>(world));
  game::GameModel model;
  game::UserState user;
  game::ConfigService config;
  game::StorageService storage{world.dataFolder()};
  std::unique_ptr<test::SharedObjectsContext> context;
  engine::Camera* camera = nullptr;
  // An event gets an entry only when it is first heard.
  std::map<std::string, std::vector<int>> payloads;  // shared events heard, with their integers
  std::vector<std::string> created;                  // brick templates made, in order
  // Runs parallel to `created`: entry i is the id that was in force when `created[i]` was built.
  std::vector<std::string> winningAtCreation;        // winningBrickId as each brick was made
  int dirtMade = 0;

  PlayFixture() {
    engine::log::setQuiet(true);
    // Only two of the seven templates registered below have a row here, with equal probability. A
    // test can still make the others by id through `spawn`.
    config.LoadTable("bricks", std::string(R"([
      {"id": "brick_red", "probability": 10, "unlock_level": 1, "reward_at": 0},
      {"id": "brick_blue", "probability": 10, "unlock_level": 1, "reward_at": 0}])"));
    config.LoadTable("global", std::string(R"([{"id": "lives", "value": 3}, {"id": "freeze_area", "value": 3}])"));
    user.availableBricks = {"brick_red", "brick_blue"};
    user.isFirstSessionLottery = false;
    user.isFirstSessionGamePlay = false;
    // Gives the optional a value, so `winningAtCreation` shows "?" only if something later clears
    // it.
    user.winningBrickId = std::string();
    // Matches the "lives" row of the "global" table above; change the two together.
    model.currentLives = 3;
    // The same per-world registry that `addBrickTemplate` fills, so kinds added further down are
    // visible through the config as well.
    config.brickKinds = &game::BrickKinds::Of(world);
    // Reached through the class and not through this world, so entries left by an earlier test in
    // the same process could otherwise still be there.
    game::Brick::CollisionParticlesDirt().clear();

    auto& cam = world.createObject("MainCamera");
    cam.setTag(engine::Camera::kMainTag);
    cam.transform().setPosition({0, 13, -10});
    camera = &cam.addComponent<engine::Camera>();
    camera->orthographicSize = 13;

    for (const char* id :
         {"brick_red", "brick_blue", "brick_heavy", "brick_sticky", "brick_stinky", "brick_tresor", "brick_slippery"})
      addBrickTemplate(id);
    // Registers `CollisionParticles_01` to `CollisionParticles_03` as empty objects that only
    // count how often they are made.
    for (int n = 1; n <= 3; ++n)
      world.templates().add("CollisionParticles_0" + std::to_string(n),
                            [this](engine::World& w, engine::GameObject* p) {
                              ++dirtMade;
                              return &w.createObject("dirt", p);
                            });

    context = std::make_unique<test::SharedObjectsContext>(world, model, user, config, storage, mapTowerPlay);
    context->start();
    // The listeners store every payload, so a test can check both how often an event came and
    // which integers it carried.
    for (const char* e :
         {game::EventTypes::UPDATE_SCORE, game::EventTypes::GAME_OVER, game::EventTypes::DEDUCT_LIFE,
          game::EventTypes::BRICK_DROPPED, game::EventTypes::SHOW_INTRO, game::EventTypes::TriggerVillain})
      context->dispatcher().addListener(
          e, this, [this, e](const fw::Event& ev) { payloads[e].push_back(ev.data.integer()); },
          int(payloads.size() + 100 + std::string(e).size()));
  }
  // The context goes first because `payloads` is declared after it: left to member order, the map
  // would be destroyed while the context's listeners still refer to it. The error code overload
  // keeps a failed removal from throwing out of the destructor.
  ~PlayFixture() override {
    context.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  void addBrickTemplate(const std::string& id) {
    game::BrickKinds::Of(world).Add(id, kindOf(id), "");
    // `id` is captured by value because the template runs long after this call has returned.
    world.templates().add("Bricks/" + id, [this, id](engine::World& w, engine::GameObject* parent) {
      created.push_back(id);
      winningAtCreation.push_back(user.winningBrickId.value_or("?"));
      engine::GameObject& o = w.createObject(id, parent);
      o.setLayer(kBrickLayer);
      auto& sprite = o.addComponent<engine::SpriteRenderer>();
      sprite.size = engine::Vec2{2, 1};
      o.addComponent<engine::BoxCollider2D>(engine::Vec2{2, 1});
      engine::Rigidbody2DDef def;
      def.useAutoMass = true;
      o.addComponent<engine::Rigidbody2D>(def);
      auto& rope = w.createObject("rope", &o);
      auto& ice = w.createObject("ice", &o);
      auto& brick = o.addComponent<game::Brick>();
      brick.rope = rope;
      brick.ice = ice;
      brick.kind = kindOf(id);
      return &o;
    });
  }

  /// A static block on the brick layer whose top edge is at `top`.
  engine::GameObject& block(float x, float top, engine::Vec2 size = {2, 1}, const std::string& tag = "",
                            int layer = kBrickLayer) {
    auto& o = world.createObject("block");
    o.setLayer(layer);
    if (!tag.empty()) o.setTag(tag);
    // Objects are placed by their centre, so half the height is taken off: top 0 with height 1
    // puts the centre at y -0.5.
    o.transform().setPosition({x, top - size.y / 2, 0});
    o.addComponent<engine::BoxCollider2D>(size);
    return o;
  }

  // Plain pointers to objects the world owns; they are not to be deleted or kept beyond the
  // fixture.
  struct Tower {
    engine::GameObject* container;
    engine::GameObject* shadow;
    game::DispenserView* view;
  };
  // The default height, 26, is the top edge of the camera's view (13 + 13).
  Tower dispenser(engine::Vec3 at = {0, 26, 0}) {
    auto& container = world.createObject("Bricks");
    auto& shadow = world.createObject("shadow");
    shadow.setActive(false);
    auto& o = world.createObject("Dispenser");
    o.transform().setPosition(at);
    auto& v = o.addComponent<game::DispenserView>();
    v.gameCamera = camera;
    v.bricksContainer = container;
    v.shadow = shadow;
    return {&container, &shadow, &v};
  }

  // With the defaults the zone spans y -20 to -4 and x -200 to 200, so a brick has left the view,
  // whose bottom is y 0, before it touches the zone. As a trigger it reports contact without
  // holding the brick up.
  game::CounterView& fallZone(engine::Vec2 centre = {0, -12}, engine::Vec2 size = {400, 16}) {
    auto& zone = world.createObject("FallZone");
    zone.transform().setPosition({centre.x, centre.y, 0});
    engine::Collider2DDef def;
    def.isTrigger = true;
    zone.addComponent<engine::BoxCollider2D>(size, def);
    return zone.addComponent<game::CounterView>();
  }

  // Bypasses the dispenser but uses the same template, so the brick is also logged in `created`.
  // The id must have been registered with `addBrickTemplate`, since the result is dereferenced
  // unchecked.
  game::Brick& spawn(const std::string& id, engine::Vec2 at) {
    engine::GameObject* o = world.templates().create("Bricks/" + id);
    o->transform().setPosition({at.x, at.y, 0});
    return *o->getComponent<game::Brick>();
  }

  void dispatch(const char* name, const fw::EventData& data = {}) { context->dispatcher().dispatch(name, data); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
  // Looks the name up without inserting it, so an event not heard yet gives 0. Only the six events
  // the constructor listens to can give more.
  int count(const char* e) const {
    auto it = payloads.find(e);
    return it == payloads.end() ? 0 : int(it->second.size());
  }
};

}  // namespace play_test
