// Tower play at scale: the game's whole physics step (every component plus Box2D) on towers of
// real brick templates against a bare Box2D step of the same bodies (counter "ratio", same run);
// the dispenser's tower-top sweep over standing (frozen) and fallen towers against a pruned
// sweep in bare Box2D over the same bodies ("ratio"), with the sweep that shape-casts every
// candidate beside it ("every_us"); and a headless bot playing whole runs (counter
// "x_real_time": simulated game seconds per second of processor time).
#include <benchmark/benchmark.h>
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <chrono>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <limits>
#include <memory>
#include <vector>

#include "app/event_types.hpp"
#include "app/layers.hpp"
#include "bot/play_bot.hpp"
#include "data/config_service.hpp"
#include "data/game_model.hpp"
#include "data/singleton.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics2d/sweep_reference.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/framework.hpp"
#include "play/brick.hpp"
#include "play/counter_mediator.hpp"
#include "play/deduct_life_command.hpp"
#include "play/dispenser_mediator.hpp"
#include "play/dispenser_view.hpp"
#include "play/game_over_command.hpp"
#include "scenes/game/game_scene.hpp"
#include "templates/bricks.hpp"
#include "support/game_harness.hpp"

namespace {

constexpr float kStep = 0.02f;
constexpr int kColumns = 10;
constexpr int kSettleSteps = 100;
constexpr int kWarmUpSteps = 60;
constexpr int kStepRounds = 500;  // the same steps in every run: the tall columns topple alike
// Wide enough that no brick of a collapsing column falls off: the game's fall zone is not part
// of this scene, and a brick falling past the view would be brought back forever.
constexpr float kGroundWidth = 400;
const char* const kPlain[] = {"brick_red", "brick_blue", "brick_yellow", "brick_green", "brick_purple", "brick_cyan"};

struct Placed {
  engine::Vec2 at;
  engine::Vec2 half;
  float density, friction;
  float angleDeg = 0;
  engine::Vec2 velocity{};
  float spinDeg = 0;  ///< degrees per second
};

enum class Layout {
  Columns,   ///< landed in columns 4 units apart, settled for 2 s (the tall ones topple)
  Standing,  ///< the same columns frozen (kinematic), as the mud leaves a tower
  Fallen,    ///< strewn over the ground and settled for 10 s: a tower that came down
};

/// A play camera at rest, the foundation, n landed bricks from the real templates and the
/// dispenser above where the columns' top was.
struct GameTower {
  engine::World world{engine::WorldConfig{BT_ASSETS_DIR, "", 3}};
  engine::Input& input = world.addService(std::make_unique<engine::Input>(world.clock()));
  engine::Physics2D& physics = world.addService(std::make_unique<engine::Physics2D>(world));
  engine::TweensB& tweens = world.addService(std::make_unique<engine::TweensB>(world));
  // As in the game: renderers and cameras register with it (nothing is drawn without a device).
  engine::RenderService& render = world.addService(std::make_unique<engine::RenderService>(world, nullptr));
  std::vector<Placed> placed;
  engine::GameObject* dispenser = nullptr;
  game::DispenserView* dispenserView = nullptr;

  explicit GameTower(int n, Layout layout = Layout::Columns) {
    scenes::registerBrickTemplates(world);
    auto& cam = world.createObject("MainCamera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 13, -10});
    cam.addComponent<engine::Camera>().orthographicSize = 13;
    auto& ground = world.createObject("Foundation");
    ground.setLayer(game::kBrickLayer);
    ground.transform().setPosition({0, -0.75f, 0});
    ground.addComponent<engine::BoxCollider2D>(engine::Vec2{kGroundWidth, 1.5f});
    auto& container = world.createObject("Bricks");
    std::vector<game::Brick*> bricks;
    uint32_t strew = 12345;  // a fixed sequence: every run strews alike
    auto next = [&strew](float lo, float hi) {
      strew = strew * 1664525u + 1013904223u;
      return lo + (hi - lo) * float(strew >> 8) / float(1u << 24);
    };
    for (int i = 0; i < n; ++i) {
      const int column = i % kColumns, row = i / kColumns;
      engine::GameObject* o = world.templates().create(std::string("Bricks/") + kPlain[i % 6], &container);
      engine::Vec2 at{float(column - kColumns / 2) * 4.0f, 0.5f + float(row) * 1.0f};
      if (layout == Layout::Fallen) {
        at = {next(-40, 40), 0.6f + float(i / 40) * 1.5f};
        o->transform().setLocalRotation(next(-90, 90));
      }
      o->transform().setPosition({at.x, at.y, 0});
      auto* box = o->getComponent<engine::BoxCollider2D>();
      placed.push_back({at, box->size() * 0.5f, box->density(), box->friction()});
      bricks.push_back(o->getComponent<game::Brick>());
    }
    world.step(kStep);
    for (game::Brick* b : bricks) {
      b->OnCollision(nullptr);  // landed: gravity back on
      if (layout == Layout::Standing) {
        b->Freeze(false);
        if (auto* body = b->gameObject().getComponent<engine::Rigidbody2D>()) body->setIsKinematic(true);
      }
    }
    const int settle = layout == Layout::Fallen ? 5 * kSettleSteps : layout == Layout::Standing ? 1 : kSettleSteps;
    for (int i = 0; i < settle; ++i) world.step(kStep);
    // The bare world starts from the poses the tower has settled into, so that both step the
    // same heap of bricks with the same contacts.
    for (size_t i = 0; i < bricks.size(); ++i) {
      const engine::Rigidbody2D* rb = bricks[i]->gameObject().getComponent<engine::Rigidbody2D>();
      placed[i].at = rb->position();
      placed[i].angleDeg = rb->rotation();
      placed[i].velocity = rb->velocity();
      placed[i].spinDeg = rb->angularVelocity();
    }
    dispenser = &world.createObject("Dispenser");
    dispenser->transform().setPosition({0, 13.0f + float(n / kColumns), 0});
    dispenserView = &dispenser->addComponent<game::DispenserView>();  // not dispensing: measures only
  }
};

/// The same bodies in a bare Box2D world.
struct BareTower {
  b2World world{b2Vec2(0, -9.81f)};
  explicit BareTower(const std::vector<Placed>& placed) {
    b2BodyDef gd;
    gd.position.Set(0, -0.75f);
    b2PolygonShape gs;
    gs.SetAsBox(kGroundWidth / 2, 0.75f);
    world.CreateBody(&gd)->CreateFixture(&gs, 0);
    for (const Placed& p : placed) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position.Set(p.at.x, p.at.y);
      bd.angle = p.angleDeg * 3.14159265f / 180;
      bd.linearVelocity.Set(p.velocity.x, p.velocity.y);
      bd.angularVelocity = p.spinDeg * 3.14159265f / 180;
      bd.angularDamping = 0.05f;
      b2Body* body = world.CreateBody(&bd);
      b2PolygonShape s;
      s.SetAsBox(p.half.x, p.half.y);
      b2FixtureDef fd;
      fd.shape = &s;
      fd.density = p.density;
      fd.friction = p.friction;
      body->CreateFixture(&fd);
    }
  }
};

double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

void BM_TowerPhysicsStep(benchmark::State& state) {
  engine::log::setQuiet(true);
  const int n = int(state.range(0));
  GameTower game(n);
  BareTower bare(game.placed);
  // The bare world's first steps build its contacts and let its resting bodies fall asleep
  // (0.5 s): both start timing from a running world.
  for (int i = 0; i < kWarmUpSteps; ++i) {
    game.world.stepPhysics();
    bare.world.Step(kStep, 8, 3);
  }
  double gameTime = 0, bareTime = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    game.world.stepPhysics();  // every component's fixedUpdate, then Box2D
    auto t1 = std::chrono::steady_clock::now();
    bare.world.Step(kStep, 8, 3);
    auto t2 = std::chrono::steady_clock::now();
    gameTime += seconds(t0, t1);
    bareTime += seconds(t1, t2);
    state.SetIterationTime(seconds(t0, t1));
  }
  int awakeGame = 0, awakeBare = 0;
  for (auto* rb : game.world.findAll<engine::Rigidbody2D>()) awakeGame += rb->isAwake();
  for (b2Body* b = bare.world.GetBodyList(); b; b = b->GetNext())
    awakeBare += b->IsAwake() && b->GetType() == b2_dynamicBody;
  state.counters["awake_game"] = awakeGame;
  state.counters["awake_bare"] = awakeBare;
  state.counters["bare_us"] = benchmark::Counter(bareTime * 1e6 / double(state.iterations()));
  state.counters["ratio"] = benchmark::Counter(bareTime > 0 ? gameTime / bareTime : 0);
}
BENCHMARK(BM_TowerPhysicsStep)
    ->Arg(50)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Iterations(kStepRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

/// The dispenser's sweep (a 20 x 1 box straight down) in bare Box2D, pruned: the broad phase in
/// bands of growing length, each band's new fixtures cast highest AABB top first and only while
/// that top can still beat the best hit. Returns the contact's y, or 0.
float bareTowerTop(b2World& world, b2Vec2 from) {
  struct Candidate {
    b2Fixture* fixture;
    float bound;
  };
  struct Query : b2QueryCallback {
    std::vector<Candidate> found;
    float startBottom = 0, seenDown = 0;
    bool ReportFixture(b2Fixture* f) override {
      const float top = f->GetAABB(0).upperBound.y;
      if (seenDown > 0 && top >= startBottom - seenDown) return true;  // the band above had it
      found.push_back({f, startBottom - top});
      return true;
    }
  };
  static thread_local Query q;
  b2PolygonShape box;
  box.SetAsBox(10, 0.5f);
  const b2Transform xf(from, b2Rot(0));
  b2AABB start;
  box.ComputeAABB(&start, xf, 0);
  constexpr float kFar = 1.0e5f;
  q.startBottom = start.lowerBound.y;
  float best = std::numeric_limits<float>::infinity(), hitY = 0;
  for (float lo = 0, hi = 20;; lo = hi, hi = std::min(kFar, hi * 4)) {
    q.found.clear();
    q.seenDown = lo;
    b2AABB band;
    band.lowerBound = start.lowerBound - b2Vec2(0, hi);
    band.upperBound = start.upperBound - b2Vec2(0, lo);
    world.QueryAABB(&q, band);
    std::sort(q.found.begin(), q.found.end(), [](const Candidate& a, const Candidate& b) { return a.bound < b.bound; });
    for (const Candidate& c : q.found) {
      if (c.bound > best) break;
      b2ShapeCastInput in;
      in.proxyA.Set(c.fixture->GetShape(), 0);
      in.proxyB.Set(&box, 0);
      in.transformA = c.fixture->GetBody()->GetTransform();
      in.transformB = xf;
      in.translationB = b2Vec2(0, -kFar);
      b2ShapeCastOutput out;
      if (b2ShapeCast(&out, &in) && out.lambda * kFar < best) {
        best = out.lambda * kFar;
        hitY = out.point.y;
      }
    }
    if (best <= hi || hi >= kFar) break;
  }
  return hitY;
}

/// Bodies of `game` (foundation and bricks) as they stand now, in a bare Box2D world.
struct BarePoses {
  b2World world{b2Vec2(0, -9.81f)};
  explicit BarePoses(GameTower& game) {
    for (auto* collider : game.world.findAll<engine::BoxCollider2D>()) {
      b2BodyDef bd;
      const engine::Rigidbody2D* rb = collider->attachedRigidbody();
      const engine::Vec3 p = collider->transform().position();
      bd.position.Set(rb ? rb->position().x : p.x, rb ? rb->position().y : p.y);
      bd.angle = (rb ? rb->rotation() : collider->transform().rotation()) * 3.14159265f / 180;
      b2PolygonShape s;
      s.SetAsBox(collider->size().x / 2, collider->size().y / 2);
      world.CreateBody(&bd)->CreateFixture(&s, 0);
    }
  }
};

void BM_TowerTopSweep(benchmark::State& state) {
  engine::log::setQuiet(true);
  const Layout layout = state.range(1) ? Layout::Fallen : Layout::Standing;
  GameTower game(int(state.range(0)), layout);
  BarePoses bare(game);
  const engine::Vec3 p = game.dispenser->transform().position();
  constexpr int kRounds = 100;
  auto time = [](auto&& sweep) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) benchmark::DoNotOptimize(sweep());
    return seconds(t0, std::chrono::steady_clock::now()) / kRounds;
  };
  double gameTime = 0, bareTime = 0, everyTime = 0;
  float gameTop = 0, bareTop = 0;
  for (auto _ : state) {
    const double g = time([&] { return gameTop = game.dispenserView->GetHighestPoint(); });
    const double b = time([&] { return bareTop = bareTowerTop(bare.world, b2Vec2(p.x, p.y)); });
    const double e = time([&] {
      return engine::detail::boxCastEveryCandidate(game.physics, {p.x, p.y}, {20, 1}, 0, {0, -1},
                                                   engine::kInfiniteDistance, game::kBrickLayerMask);
    });
    gameTime += g;
    bareTime += b;
    everyTime += e;
    state.SetIterationTime(g);
  }
  if (std::abs(gameTop - bareTop) > 0.05f) state.SkipWithError("the bare sweep found another top");
  const double rounds = double(state.iterations());
  state.counters["top"] = gameTop;
  state.counters["bare_us"] = benchmark::Counter(bareTime * 1e6 / rounds);
  state.counters["every_us"] = benchmark::Counter(everyTime * 1e6 / rounds);
  state.counters["ratio"] = benchmark::Counter(bareTime > 0 ? gameTime / bareTime : 0);
}
BENCHMARK(BM_TowerTopSweep)
    ->ArgNames({"bricks", "fallen"})
    ->ArgsProduct({{50, 200, 400, 800}, {0, 1}})
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// --- the bot ---------------------------------------------------------------------------------

// The whole game, as `--headless --bot` plays it: the real scenes and context on a profile past the
// tutorial, the bot steering every brick, through game over, results, lottery and the next run.
// Each iteration plays until one more run has ended; a run that never ends fails the benchmark
// rather than timing an idle scene.
void BM_BotRuns(benchmark::State& state) {
  engine::log::setQuiet(true);
  const std::string dataDir = (std::filesystem::temp_directory_path() / "bt-bench-botruns").string();
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  std::filesystem::copy_file(std::string(BT_ASSETS_DIR) + "/../tests/monkey/veteran_user.json", dataDir + "/user.json");
  test::GameHarness game({.seed = 11, .dataDir = dataDir, .resourceRoot = BT_ASSETS_DIR});
  bot::attachBot(game.app());

  constexpr double kLongestRun = 30 * 60;  // seconds of play: far beyond any run the bot plays
  double simulated = 0, cpu = 0;
  int runs = 0;
  for (auto _ : state) {
    const int ended = game.count(game::EventTypes::GAME_OVER);
    const std::clock_t c0 = std::clock();
    const double t0 = game.app().time();
    const bool over = game.runUntil([&] { return game.count(game::EventTypes::GAME_OVER) > ended; }, kLongestRun);
    cpu += double(std::clock() - c0) / CLOCKS_PER_SEC;
    simulated += game.app().time() - t0;
    if (!over) {
      state.SkipWithError("no run ended: the bot's game stands still");
      break;
    }
    ++runs;
  }
  state.counters["x_real_time"] = benchmark::Counter(cpu > 0 ? simulated / cpu : 0);
  state.counters["runs"] = benchmark::Counter(runs);
  state.counters["bricks_per_run"] = benchmark::Counter(
      runs > 0 ? double(game.count(game::EventTypes::BRICK_DROPPED)) / runs : 0);
  state.counters["minutes_per_run"] = benchmark::Counter(runs > 0 ? simulated / runs / 60 : 0);
  std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_BotRuns)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
