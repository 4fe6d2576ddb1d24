// The cost of the engine's 2D physics step against a bare Box2D step with the same bodies, and
// of the downward box sweep the dispenser uses to measure a tower.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/scene/world.hpp"

namespace {

constexpr float kStep = 0.02f;  // seconds of game time per physics step
constexpr int kBrickLayer = 8;
constexpr int kWarmUpSteps = 60;
constexpr int kSettleSteps = 1500;  // 30 s of game time: what still stands has fallen asleep

// A tower of n 1.6 x 0.8 bricks, each 0.05 off centre of the one below, on a 40-wide ground.
float brickX(int i) { return float(i % 3 - 1) * 0.05f; }
float brickY(int i) { return 0.5f + 0.4f + float(i) * 0.8f; }

struct EngineTower {
  engine::World world;
  engine::Physics2D& physics = world.addService(std::make_unique<engine::Physics2D>(world));
  explicit EngineTower(int n, engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic) {
    engine::GameObject& ground = world.createObject("ground");
    ground.setLayer(kBrickLayer);
    ground.addComponent<engine::BoxCollider2D>(engine::Vec2{40, 1});
    engine::GameObject& container = world.createObject("bricks");
    for (int i = 0; i < n; ++i) {
      engine::GameObject& b = world.createObject("brick", &container);
      b.setLayer(kBrickLayer);
      b.transform().setLocalPosition({brickX(i), brickY(i), 0});
      b.addComponent<engine::BoxCollider2D>(engine::Vec2{1.6f, 0.8f});
      engine::Rigidbody2DDef def;
      def.type = type;
      b.addComponent<engine::Rigidbody2D>(def);
    }
  }
};

/// One brick's state, to start a bare tower where an engine tower stands.
struct BrickState {
  b2Vec2 at;
  float radians = 0;
  b2Vec2 velocity;
  float radiansPerSecond = 0;
  bool awake = true;
};

std::vector<BrickState> statesOf(EngineTower& tower) {
  std::vector<BrickState> states;
  for (auto* body : tower.world.findAll<engine::Rigidbody2D>()) {
    const engine::Vec2 p = body->position(), v = body->velocity();
    states.push_back({{p.x, p.y},
                      body->rotation() * b2_pi / 180,
                      {v.x, v.y},
                      body->angularVelocity() * b2_pi / 180,
                      body->isAwake()});
  }
  return states;
}

struct BareTower {
  b2World world{b2Vec2(0, -9.81f)};
  explicit BareTower(int n, const std::vector<BrickState>& from = {}) {
    b2BodyDef gd;
    b2PolygonShape gs;
    gs.SetAsBox(20, 0.5f);
    world.CreateBody(&gd)->CreateFixture(&gs, 1.0f);
    b2PolygonShape bs;
    bs.SetAsBox(0.8f, 0.4f);
    b2FixtureDef fd;
    fd.shape = &bs;
    fd.density = 1;
    fd.friction = 0.4f;
    for (int i = 0; i < n; ++i) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position.Set(brickX(i), brickY(i));
      bd.angularDamping = 0.05f;
      b2Body* b = world.CreateBody(&bd);
      b->CreateFixture(&fd);
      b2MassData md;
      b->GetMassData(&md);  // mass 1, as the engine's default body
      md.I *= 1.0f / md.mass;
      md.mass = 1;
      b->SetMassData(&md);
      if (size_t(i) < from.size()) {
        const BrickState& f = from[size_t(i)];
        b->SetTransform(f.at, f.radians);
        b->SetLinearVelocity(f.velocity);
        b->SetAngularVelocity(f.radiansPerSecond);
        b->SetAwake(f.awake);
      }
    }
  }
  int awake() const {
    int n = 0;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
      n += b->GetType() == b2_dynamicBody && b->IsAwake();
    return n;
  }
};

int awakeIn(EngineTower& tower) {
  int n = 0;
  for (auto* body : tower.world.findAll<engine::Rigidbody2D>()) n += body->isAwake();
  return n;
}

// A settled tower: Box2D has almost nothing to do, so this shows the wrapper's own cost. The
// bare tower starts from the engine tower's settled state (poses, speeds, who sleeps), so both
// step the same sleeping bodies ("awake" says how many are not).
void BM_EngineStepSettled(benchmark::State& state) {
  engine::log::setQuiet(true);
  EngineTower tower(int(state.range(0)));
  for (int i = 0; i < kSettleSteps; ++i) tower.physics.fixedStep(kStep);
  for (auto _ : state) tower.physics.fixedStep(kStep);
  state.counters["awake"] = awakeIn(tower);
}

void BM_BareStepSettled(benchmark::State& state) {
  engine::log::setQuiet(true);
  EngineTower settled(int(state.range(0)));
  for (int i = 0; i < kSettleSteps; ++i) settled.physics.fixedStep(kStep);
  BareTower tower(int(state.range(0)), statesOf(settled));
  for (auto _ : state) tower.world.Step(kStep, 8, 3);
  state.counters["awake"] = tower.awake();
}

// The ratio that matters: the same 200 steps (4 s of game time) from the same fresh tower for
// both, so that both settle and topple alike.
void BM_EngineRun(benchmark::State& state) {
  engine::log::setQuiet(true);
  for (auto _ : state) {
    state.PauseTiming();
    auto tower = std::make_unique<EngineTower>(int(state.range(0)));
    state.ResumeTiming();
    for (int i = 0; i < 200; ++i) tower->physics.fixedStep(kStep);
    state.PauseTiming();
    tower.reset();
    state.ResumeTiming();
  }
}

void BM_BareRun(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto tower = std::make_unique<BareTower>(int(state.range(0)));
    state.ResumeTiming();
    for (int i = 0; i < 200; ++i) tower->world.Step(kStep, 8, 3);
    state.PauseTiming();
    tower.reset();
    state.ResumeTiming();
  }
}

void BM_BoxCastOverTower(benchmark::State& state) {
  engine::log::setQuiet(true);
  const int n = int(state.range(0));
  EngineTower tower(n, engine::RigidbodyType2D::Kinematic);  // a frozen tower keeps its height
  tower.physics.fixedStep(kStep);
  const float top = brickY(n - 1) + 13;  // the dispenser: one view half-height above the tower
  for (auto _ : state) {
    auto hit = tower.physics.boxCast({0, top}, {20, 1}, 0, {0, -1}, engine::kInfiniteDistance, 1u << kBrickLayer);
    benchmark::DoNotOptimize(hit);
    if (!hit) state.SkipWithError("the sweep missed the tower");
  }
}

}  // namespace

BENCHMARK(BM_EngineStepSettled)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareStepSettled)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineRun)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareRun)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxCastOverTower)->Arg(50)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
