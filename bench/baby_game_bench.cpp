// The baby's mud game on top of a run. BM_BabyGameFrame: one headless frame of the real game
// ("05_Game", the bot building a tower) while a villain is at the tower and the baby throws a
// lump at it four times a second, against the same run's frames before the villain came
// (counters: run_us, baby_us, added_us; the mini-game is to add under 200 µs; the dispenser holds
// its brick meanwhile, so lumps_us gives the lumps' own cost against the fight's frames before
// the first press). BM_MudStep: the engine's 3D step with the mini-game's bodies (flying lumps,
// the villain's box, the aiming wall) against a bare Bullet world with the same bodies (counter
// "ratio", same run).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/event_types.hpp"
#include "bot/play_bot.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_event.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "opponents/villain_view.hpp"
#include "support/game_harness.hpp"

namespace {

constexpr int kRunFrames = 1200;      // 20 s of the run before the villain is called
constexpr int kIdleFrames = 60;       // 1 s of the fight before the first press (the villain's rise is over)
constexpr int kFramesPerThrow = 15;   // four presses a second
constexpr float kStep = 0.02f;        // seconds of game time per physics step
constexpr int kLumps = 12;            // lumps in flight at once in the physics comparison
constexpr float kLumpRadius = 0.35f;  // world units, as the mud template
const btVector3 kVillainBox{1.95f, 2.7f, 1.05f};  // half extents: the scene's box at scale 1.5

double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

/// A player who has won the stinky brick, past every first-time hint.
std::string veteranFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "bt-bench-XXXXXX").string();
  const std::string dir = mkdtemp(pattern.data());
  std::ofstream(dir + "/user.json")
      << R"({"currentHighscore":0,"prevOldHighscore":0,"language":"en",)"
         R"("unlockedIntroIds":["HEAVY","ICE","STICKY","STINKY"],)"
         R"("availableBricks":["brick_red","brick_blue","brick_yellow","brick_green","brick_orange"],)"
         R"("soundIsOn":true,"isFirstSessionGamePlay":false,"isFirstSessionLottery":false,"isFirstSessionRhino":false,)"
         R"("isTutorialRhinoButton":false,"isTutorialVillain":false,"isFirstTip":false,"isSecondip":false,)"
         R"("haveExtraLive":false,"sessions":3,"gameStarts":3,"winningBrickId":""})";
  return dir;
}

void press(test::GameHarness& h, engine::Vec2 at) {
  h.app().feed(engine::mouseDown(at));
  h.app().feed(engine::mouseUp(at));
}

/// The villain at the tower, if one is there and can still be hit.
game::VillainView* villainAtTheTower(engine::World& world) {
  for (game::VillainView* v : world.findAll<game::VillainView>())
    if (v->gameObject().activeInHierarchy() && !v->_isLosing && v->_isVisibleInScreen) return v;
  return nullptr;
}

bool anyVillain(engine::World& world) {
  for (game::VillainView* v : world.findAll<game::VillainView>())
    if (v->gameObject().activeInHierarchy()) return true;
  return false;
}

void BM_BabyGameFrame(benchmark::State& state) {
  engine::log::setQuiet(true);
  const std::string dir = veteranFolder();
  {
    test::GameHarness h({.seed = 5, .dataDir = dir});
    h.frames(3);
    if (auto at = h.app().locate("SkipButton")) press(h, *at);
    h.runUntil([&] { return h.app().locate("PlayButton").has_value(); }, 5);
    h.seconds(1);
    if (auto at = h.app().locate("PlayButton")) press(h, *at);
    h.runUntil([&] { return h.count(game::EventTypes::START_GAME) == 1; }, 5);
    bot::attachBot(h.app());
    h.seconds(5);  // the first bricks

    double runTime = 0;
    for (int i = 0; i < kRunFrames; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      h.frames(1);
      runTime += seconds(t0, std::chrono::steady_clock::now());
    }

    // From here the bot sits still (its hero button waits 3 s; the presses below are the throws).
    auto call = [&] {
      h.dispatch(game::EventTypes::TriggerVillain, engine::Vec2{0, 10});
      h.dispatch(game::EventTypes::BabyGameStarted);
    };
    call();
    h.seconds(2);
    // The same fight with nobody pressing: the villain hovers and throws, the baby waits.
    double idleTime = 0;
    for (int i = 0; i < kIdleFrames; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      h.frames(1);
      idleTime += seconds(t0, std::chrono::steady_clock::now());
    }
    double babyTime = 0;
    int frame = 0, lumps = 0;
    for (auto _ : state) {
      game::VillainView* villain = villainAtTheTower(h.world());
      // A beaten villain is followed by the next once the baby has cheered and gone.
      if (!anyVillain(h.world()) &&
          h.count(game::EventTypes::RESET_CAM_POS) == h.count(game::EventTypes::BabyGameended))
        call();
      const engine::Camera* cam = engine::Camera::main(h.world());
      if (villain && cam && ++frame % kFramesPerThrow == 0) {
        const engine::Vec3 p = cam->worldToScreenPoint(villain->transform().transformPoint({0, 1.9f, 0}));
        press(h, {p.x, p.y});
        ++lumps;
      }
      auto t0 = std::chrono::steady_clock::now();
      h.frames(1);
      const double t = seconds(t0, std::chrono::steady_clock::now());
      babyTime += t;
      state.SetIterationTime(t);
    }
    const double runUs = runTime * 1e6 / kRunFrames;
    const double babyUs = babyTime * 1e6 / double(state.iterations());
    state.counters["run_us"] = runUs;
    state.counters["baby_us"] = babyUs;
    state.counters["added_us"] = babyUs - runUs;
    // What the lumps themselves cost: their flights, 3D contacts and splashes.
    state.counters["lumps_us"] = babyUs - idleTime * 1e6 / kIdleFrames;
    state.counters["villains_beaten"] = h.count(game::EventTypes::BabyGameended);
    state.counters["lumps"] = lumps;
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BabyGameFrame)->Iterations(1800)->UseManualTime()->Unit(benchmark::kMicrosecond);

// --- the 3D step ------------------------------------------------------------------------------

/// Where lump i starts its flight: spread over the villain's front, 4 units before it.
btVector3 lumpStart(int i) { return {-1.5f + 0.25f * float(i), 1 + 0.3f * float(i % 4), -4}; }
const btVector3 kLumpVelocity{0, 0, 8};  // units per second, straight at the villain

struct EngineMud {
  engine::World world;
  engine::Physics3D& physics = world.addService(std::make_unique<engine::Physics3D>(world));
  std::vector<engine::Rigidbody3D*> lumps;
  EngineMud() {
    engine::GameObject& villain = world.createObject("worker");
    villain.transform().setPosition({0, 2, 0});
    villain.addComponent<engine::BoxCollider3D>(
        engine::Vec3{kVillainBox.x() * 2, kVillainBox.y() * 2, kVillainBox.z() * 2});
    engine::GameObject& wall = world.createObject("MudWall");
    wall.transform().setPosition({0, 0, 60});
    wall.addComponent<engine::BoxCollider3D>(engine::Vec3{400, 400, 1});
    for (int i = 0; i < kLumps; ++i) {
      engine::GameObject& o = world.createObject("MudLump");
      const btVector3 p = lumpStart(i);
      o.transform().setPosition({p.x(), p.y(), p.z()});
      auto& body = o.addComponent<engine::Rigidbody3D>();
      o.addComponent<engine::SphereCollider3D>(kLumpRadius);
      lumps.push_back(&body);
    }
  }
  void relaunch() {
    for (int i = 0; i < kLumps; ++i) {
      const btVector3 p = lumpStart(i);
      lumps[size_t(i)]->transform().setPosition({p.x(), p.y(), p.z()});
      lumps[size_t(i)]->setVelocity({kLumpVelocity.x(), kLumpVelocity.y(), kLumpVelocity.z()});
    }
  }
};

struct BareMud {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btBoxShape villainShape{kVillainBox};
  btBoxShape wallShape{{200, 200, 0.5f}};
  btSphereShape lumpShape{kLumpRadius};
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<btRigidBody*> lumps;
  BareMud() {
    world.setGravity({0, -9.81f, 0});
    add(0, villainShape, {0, 2, 0});
    add(0, wallShape, {0, 0, 60});
    for (int i = 0; i < kLumps; ++i) lumps.push_back(add(1, lumpShape, lumpStart(i)));
  }
  btRigidBody* add(float mass, btCollisionShape& shape, btVector3 at) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform.setIdentity();
    info.m_startWorldTransform.setOrigin(at);
    bodies.push_back(std::make_unique<btRigidBody>(info));
    world.addRigidBody(bodies.back().get());
    return bodies.back().get();
  }
  void relaunch() {
    for (int i = 0; i < kLumps; ++i) {
      btTransform x;
      x.setIdentity();
      x.setOrigin(lumpStart(i));
      lumps[size_t(i)]->setWorldTransform(x);
      lumps[size_t(i)]->setLinearVelocity(kLumpVelocity);
      lumps[size_t(i)]->activate(true);
    }
  }
  // The engine reads every contact manifold after its step; so does the bare world.
  int touching() {
    int n = 0;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
      n += dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0;
    return n;
  }
};

void BM_MudStep(benchmark::State& state) {
  engine::log::setQuiet(true);
  EngineMud game;
  BareMud bare;
  constexpr int kFlightSteps = 35;  // 0.7 s: every lump reaches the villain and bounces off
  double gameTime = 0, bareTime = 0;
  int step = 0, contacts = 0;
  for (auto _ : state) {
    if (step++ % kFlightSteps == 0) {
      game.relaunch();
      bare.relaunch();
    }
    auto t0 = std::chrono::steady_clock::now();
    game.physics.fixedStep(kStep);
    auto t1 = std::chrono::steady_clock::now();
    bare.world.stepSimulation(kStep, 0, kStep);
    contacts += bare.touching();
    auto t2 = std::chrono::steady_clock::now();
    gameTime += seconds(t0, t1);
    bareTime += seconds(t1, t2);
    state.SetIterationTime(seconds(t0, t1));
  }
  state.counters["bare_us"] = bareTime * 1e6 / double(state.iterations());
  state.counters["ratio"] = bareTime > 0 ? gameTime / bareTime : 0;
  state.counters["contacts_per_step"] = double(contacts) / double(state.iterations());
}
BENCHMARK(BM_MudStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
