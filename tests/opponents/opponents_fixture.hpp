// A small world for the villain and baby-game tests: 2D and 3D physics, input, both tween
// engines, the play camera at rest (y 13, half-height 13: the view's bottom edge is y 0), a
// test context pairing the opponents' views with their mediators, and a journal of shared
// events with their game times. Villains and the baby are built here the way the scene builds
// them, with small stand-in animations.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/event_types.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/framework.hpp"
#include "opponents/baby_character_mediator.hpp"
#include "opponents/evil_controller_mediator.hpp"
#include "opponents/evil_weapon.hpp"
#include "opponents/mud.hpp"
#include "opponents/sleeping_baby_mediator.hpp"
#include "opponents/villain_mediator.hpp"
#include "opponents/villain_motion.hpp"
#include "support/shared_objects_context.hpp"
#include "support/temp_folder.hpp"

namespace opponents_test {

// The tests count on steps of this length; some of their waits are exact to a frame or two.
inline constexpr float kFrame = 1.0f / 60;
inline constexpr const char* kWeapon = "test/Weapon";
inline constexpr const char* kLump = "test/MudLump";
// Villains carry this tag and the lumps look for it. The two must match, or a lump vanishes on a
// villain without a splash.
inline constexpr const char* kVillainTag = "Villain";
/// A villain's hit box: 2 x 4 x 2 world units standing on its feet.
inline constexpr engine::Vec3 kHitBox{2, 4, 2};
// Half the box's height above the feet, so the box spans y 0 to 4 in the villain's own space.
inline constexpr engine::Vec3 kHitBoxCentre{0, 2, 0};

// Handed to the context when it is made. A view tested here that is missing from this list gets no
// mediator and so does not hear the shared events through one.
inline void mapOpponents(fw::Context& c) {
  c.mediators().mapView<game::BabyCharacterView, game::BabyCharacterMediator>();
  c.mediators().mapView<game::VillainView, game::VillainMediator>();
  c.mediators().mapView<game::EvilControllerView, game::EvilControllerMediator>();
  c.mediators().mapView<game::SleepingBabyView, game::SleepingBabyMediator>();
}

/// States "Idle", "Throw" (one weapon 0.5 s into each 1 s loop), "Angry1", "Angry2".
inline std::shared_ptr<const engine::AnimatorController> villainController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->addTrigger(game::VillainView::kIdleTrigger);
  c->addState("Idle").length = 1;
  engine::AnimatorState& throwing = c->addState(game::VillainView::kThrowState);
  throwing.length = 1;
  throwing.events.push_back({0.5f, std::string(game::VillainView::kWeaponEvent)});
  // Throwing loops until the idle trigger is set; nothing else leads out of it.
  throwing.transitions.push_back({"Idle", {{game::VillainView::kIdleTrigger, true}}, std::nullopt});
  for (const char* angry : {"Angry1", "Angry2"}) {
    engine::AnimatorState& s = c->addState(angry);
    s.length = 0.5f;
    s.loop = false;
    // The angry states play once, half a second long, and go back to throwing without any trigger.
    s.transitions.push_back({game::VillainView::kThrowState, {}, 1.0f});
  }
  c->defaultState = "Idle";
  c->finish();
  return c;
}

struct Heard {
  std::string name;
  double time;
};

// The order of the members matters: the world needs the folder, and the services, storage and
// context need the world. They are built from top to bottom, before the constructor's body, and
// destroyed the other way round.
struct OpponentsFixture : ::testing::Test {
  std::string folder = test::freshFolder("bt_opponents_test");
  engine::World world{engine::WorldConfig{BT_ASSETS_DIR, folder, 7}};
  engine::Input& input = world.addService(std::make_unique<engine::Input>(world.clock()));
  engine::Physics2D& physics2d = world.addService(std::make_unique<engine::Physics2D>(world));
  engine::Physics3D& physics3d = world.addService(std::make_unique<engine::Physics3D>(world));
  engine::TweensA& tweensA = world.addService(std::make_unique<engine::TweensA>(world));
  engine::TweensB& tweensB = world.addService(std::make_unique<engine::TweensB>(world));
  game::GameModel model;
  game::UserState user;
  game::ConfigService config;
  game::StorageService storage{world.dataFolder()};
  std::unique_ptr<test::SharedObjectsContext> context;
  engine::Camera* camera = nullptr;
  engine::GameObject* spawnPoint = nullptr;
  std::vector<Heard> heard;

  OpponentsFixture() {
    engine::log::setQuiet(true);
    auto& cam = world.createObject("MainCamera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 13, -10});
    camera = &cam.addComponent<engine::Camera>();
    camera->orthographicSize = 13;
    spawnPoint = &world.createObject("SpownPoint", &cam);
    // The z offset of 10 cancels the camera's -10, so the point lies at z 0.
    spawnPoint->transform().setLocalPosition({0, -27, 10});  // y -14: below the view

    // The weapon has a 2D body and collider, while the lump below and the villain's hit box are
    // 3D. The two kinds of physics do not meet, so a weapon cannot touch the villain's box.
    world.templates().add(kWeapon, [](engine::World& w, engine::GameObject* parent) {
      engine::GameObject& o = w.createObject("Weapon", parent);
      engine::Rigidbody2DDef body;
      body.gravityScale = 0;
      o.addComponent<engine::Rigidbody2D>(body);
      o.addComponent<engine::CircleCollider2D>(0.3f);
      o.addComponent<game::EvilWeapon>();
      return &o;
    });
    world.templates().add(kLump, [](engine::World& w, engine::GameObject* parent) {
      engine::GameObject& o = w.createObject("MudLump", parent);
      auto& lump = o.addComponent<engine::SpriteRenderer>();
      engine::GameObject& splat = w.createObject("Splash", &o);
      auto& splash = splat.addComponent<engine::SpriteRenderer>();
      engine::Rigidbody3DDef body;
      // Without gravity a lump keeps to the path its tween gives it.
      body.useGravity = false;
      o.addComponent<engine::Rigidbody3D>(body);
      o.addComponent<engine::SphereCollider3D>(0.3f);
      auto& mud = o.addComponent<game::Mud>();
      mud.tag = kVillainTag;
      mud.mud = &lump;
      mud.splash = &splash;
      return &o;
    });

    // The context keeps working with the model, user state, config and storage above, and it is
    // started before a test builds its views and before record() uses its dispatcher.
    context = std::make_unique<test::SharedObjectsContext>(world, model, user, config, storage, mapOpponents);
    context->start();
    // Only these three events are in the journal from the start. For another one a test must call
    // record() first, or count() stays 0 however often it is sent.
    for (const char* e :
         {game::EventTypes::BabyGameended, game::EventTypes::BabyGamePaused, game::EventTypes::RESET_CAM_POS})
      record(e);
  }
  ~OpponentsFixture() override {
    // The context goes first, while the world and the folder are still there. The error code keeps
    // a failed removal from throwing out of the destructor.
    context.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  void record(const char* name) {
    // The listener holds its own copy of the name, so the caller's string need not outlive the
    // call. The last argument differs for each call: recordKey_ goes up by one and the journal's
    // capacity never shrinks here.
    context->dispatcher().addListener(
        name, this,
        [this, n = std::string(name)] {
          heard.push_back({n, world.clock().time});
        },
        int(heard.capacity() + 1000 + recordKey_++));
  }
  int count(const std::string& name) const {
    int n = 0;
    for (const Heard& h : heard) n += h.name == name;
    return n;
  }
  // The time of the first such event, or -1 if there was none; check count() before working with
  // the result.
  double timeOf(const std::string& name) const {
    for (const Heard& h : heard)
      if (h.name == name) return h.time;
    return -1;
  }
  void dispatch(const char* name, const fw::EventData& data = {}) { context->dispatcher().dispatch(name, data); }
  void frame() { world.step(kFrame); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void runFor(double seconds) {
    // Whole frames are run until the time is reached, so 0.02 s takes 2 frames. The small margin
    // keeps rounding in the clock from adding one more: 0.45 s is 27 frames, not 28.
    const double until = world.clock().time + seconds - 1e-6;
    while (world.clock().time < until) frame();
  }
  /// A press of the primary pointer at a world point (seen through the play camera).
  void pressAt(engine::Vec3 worldPoint) {
    // Down and up are fed together and only wait as input; a test has to run a frame or two before
    // the game has acted on them.
    const engine::Vec3 p = camera->worldToScreenPoint(worldPoint);
    input.feed(engine::mouseDown({p.x, p.y}));
    input.feed(engine::mouseUp({p.x, p.y}));
  }
  // Takes "Right" or "Left", and must come before the event that starts the baby game.
  void setSide(const char* side) { world.prefs().setString("Direction", side); }
  void setTowerBounds(float minX, float maxX) {
    world.prefs().setFloat("MinValue", minX);
    world.prefs().setFloat("maxXValue", maxX);
  }

  struct Villain {
    engine::GameObject* object;
    game::VillainView* view;
    engine::GameObject* weapons;
    engine::GameObject* hand;
  };
  /// A villain as the scene builds it, hidden after its first frame.
  Villain villain(const std::string& name = "worker") {
    Villain made = buildVillain(name);
    // The villain's parts are first complete when buildVillain() returns and its scope closes;
    // this frame then lets the view start.
    frame();
    return made;
  }

 private:
  Villain buildVillain(const std::string& name) {
    engine::World::BuildScope scope(world);  // fields first, as a scene sets them
    engine::GameObject& o = world.createObject(name);
    o.setTag(kVillainTag);
    engine::Collider3DDef box;
    box.center = kHitBoxCentre;
    o.addComponent<engine::BoxCollider3D>(kHitBox, box);
    // Switched off at first, so a new villain does not drift away from where a test puts it.
    o.addComponent<game::VillainMotion>().setEnabled(false);
    auto& animator = o.addComponent<engine::Animator>(villainController());
    engine::GameObject& hand = world.createObject("Hand", &o);
    hand.setActive(false);
    engine::GameObject& release = world.createObject("InitWeapon", &o);
    release.transform().setLocalPosition({0, 2, 0});
    // Not a child of the villain, so hiding the villain does not hide its weapons as well.
    engine::GameObject& weapons = world.createObject(name + "Weapons");
    auto& v = o.addComponent<game::VillainView>();
    v.SpownPoint = spawnPoint;
    v.Weapon = kWeapon;
    v.weaponParent = &weapons;
    v.leftTutorialHand = &hand;
    v.animator = &animator;
    v.initWeapon = &release;
    // The other way round from the baby: 180 degrees on the right, 0 on the left.
    v.rightStartRotation = 180;
    v.leftStartRotation = 0;
    return {&o, &v, &weapons, &hand};
  }

 public:
  /// Sends one lump of mud straight into the villain's hit box (what a good throw does).
  engine::GameObject* lumpAt(const Villain& v) {
    const engine::Vec3 centre = v.object->transform().transformPoint(kHitBoxCentre);
    engine::GameObject* lump = world.templates().create(kLump);
    // The lump starts 3 units before the centre in world space, 2 units clear of the box's face at
    // z -1 when the villain is not turned to the side. It flies for 0.2 s, so the caller must run
    // frames before it hits, and should keep a Ref if it looks at the lump afterwards.
    lump->transform().setPosition(centre + engine::Vec3{0, 0, -3});
    tweensA.move(lump->transform(), centre, 0.2f);
    return lump;
  }

 private:
  // Starts at 0 before the constructor's body runs, although it is declared last, so the record()
  // calls there can already use it.
  int recordKey_ = 0;
};

}  // namespace opponents_test
