// The scenery of the game scene: the sky behind everything, the sun, drifting clouds, the
// landscape behind the tower, the moving sky and its flyers, and then the mud throwers (their
// own piece) beside the tower.
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween_engine.hpp"
#include "play/decoration_view.hpp"
#include "play/landscape_view.hpp"
#include "play/widen_to_view.hpp"
#include "scenes/game/game_scene.hpp"
#include "screens/cloud_mover.hpp"
#include "screens/screen_fit.hpp"
#include "screens/scrolling_background.hpp"
#include "screens/sky_animation_controller.hpp"
#include "screens/sky_flights.hpp"
#include "screens/sky_motion.hpp"
#include "screens/sky_view.hpp"
#include "templates/sky.hpp"
#include "templates/sorting_layers.hpp"
#include "templates/world_sprites.hpp"

namespace scenes {

namespace {

constexpr int kSkyLayer = sorting::kSky;
constexpr int kCloudLayer = sorting::kClouds;
constexpr int kDecorationLayer = sorting::kDecoration;

constexpr engine::Color kSkyTop{0.31f, 0.62f, 0.88f, 1};  // #4f9fe0, the top of the sky art

void buildSky(GameScene& s, engine::GameObject& scenery) {
  if (s.camera) s.camera->backgroundColor = kSkyTop;
  // The gradient stands in the world: warm at the horizon, deeper blue as the tower climbs,
  // and the camera's own colour above it.
  auto& gradient =
      spriteObject(s.world, scenery, "Sky", "art/scenery/sky", {0, -8, 50}, {48, 64}, kSkyLayer, 0, {0.5f, 0});
  gradient.gameObject().addComponent<game::WidenToView>();
  // Above the gradient the sky goes on in its top colour, as wide as the view, however far the
  // game-over zoom goes up.
  engine::GameObject& above = s.world.createObject("SkyAbove", &scenery);
  above.transform().setLocalPosition({0, 56, 50});
  auto& fill = above.addComponent<engine::ShapeRenderer>();
  fill.size = {48, 4000};
  fill.pivot = {0.5f, 0};
  fill.color = kSkyTop;
  fill.sortingLayer = kSkyLayer;
  above.addComponent<game::WidenToView>();
  if (s.cameraObject) {
    auto& sun = spriteObject(s.world, *s.cameraObject, "Sun", "art/scenery/sun", {-4.6f, 6.4f, 45}, {3, 3}, kSkyLayer,
                             5);
    if (auto* tweensA = s.world.findService<engine::TweensA>())
      tweensA->scale(sun.transform(), 1.07f, 2.2f)
          .setEase(engine::Ease::InOutSine)
          .setLoops(-1, engine::LoopType::PingPong);
  }
}

/// The moving sky (shown and hidden as one by SkyView): clouds drifting right, a few birds and
/// balloons drifting left and wrapping round, and the spawner of the odd flyer from above.
void buildMovingSky(GameScene& s, engine::GameObject& scenery) {
  engine::GameObject& sky = s.world.createObject("MovingSky", &scenery);
  sky.addComponent<game::SkyView>();

  // A faint layer of sparkles and haze over the sky's gradient, scrolling up one picture height
  // (64 units) every 250 s; the picture joins itself, so it wraps without a seam.
  auto& drift = spriteObject(s.world, sky, "SkyDrift", "art/scenery/sky_drift", {0, -8, 49}, {48, 64}, kSkyLayer, 1,
                             {0.5f, 0});
  drift.gameObject().addComponent<game::ScrollingbackGround>().Speed = 1.0f / 250;
  drift.gameObject().addComponent<game::WidenToView>();

  engine::GameObject& clouds = s.world.createObject("Clouds", &sky);
  s.clouds = &clouds;
  engine::Random& rng = s.world.random();
  const engine::Vec2 sizes[] = {{3, 1.7f}, {2.4f, 1.4f}, {1.8f, 1.1f}};
  // Dense near the ground, where the camera rests, then on up the tower's way. Each cloud comes
  // back in its own band just left of the home station's view (x -29.5..-27.5) and drifts 40 units
  // right, past the play view.
  for (int i = 0; i < 16; ++i) {
    const int kind = i % 3;
    const float scale = rng.range(0.8f, 1.5f);
    const float y = 3 + float(i) * 4.5f;
    auto& r = spriteObject(s.world, clouds, "Cloud_" + std::to_string(i),
                           "art/scenery/cloud_" + std::to_string(kind + 1), {0, y, 40}, sizes[kind] * scale,
                           kCloudLayer, i);
    auto& mover = r.gameObject().addComponent<game::CloudMover>();
    mover.start = {{-28.5f, y}, {1, 1}};
  }

  const struct {
    const char* art;
    engine::Vec3 at;
    engine::Vec2 size;
    float minSpeed, maxSpeed;
  } drifters[] = {
      {"bird", {6, 17, 38}, {1.1f, 0.8f}, 0.8f, 1.4f},
      {"balloon", {11, 11, 38}, {0.9f, 1.65f}, 0.3f, 0.6f},
      {"bird", {15, 21, 38}, {0.9f, 0.65f}, 0.9f, 1.5f},
  };
  for (const auto& d : drifters) {
    auto& r = spriteObject(s.world, sky, std::string("Drifter_") + d.art,
                           std::string("art/scenery/decorations/") + d.art, d.at, d.size, kDecorationLayer, 0);
    r.flipX = true;  // the pictures face right; drifters go left
    auto& motion = r.gameObject().addComponent<game::SkyMotion>();
    motion.minSpeed = d.minSpeed;
    motion.maxSpeed = d.maxSpeed;
    r.gameObject().addComponent<game::ResizeManager>();  // keeps their size on screen as the camera zooms
  }

  engine::GameObject& spawner = s.world.createObject("SkySpawner", &sky);
  spawner.transform().setLocalPosition({0, 0, 36});
  spawner.addComponent<game::SkyAnimationController>().spawnObjects = {kStraightFlyerTemplate, kPathFlyerTemplate};
}

void buildLandscape(GameScene& s, engine::GameObject& scenery) {
  engine::GameObject& o = s.world.createObject("Landscape", &scenery);
  o.transform().setLocalPosition({0, -7.6f, 30});
  auto& view = o.addComponent<game::LandscapeView>();
  view.landscapes = {"Trash", "Meadow"};
}

void buildDecoration(GameScene& s, engine::GameObject& scenery) {
  engine::GameObject& o = s.world.createObject("Decoration", &scenery);
  o.transform().setLocalPosition({0, 0, 35});
  auto& view = o.addComponent<game::DecorationView>();
  view.WaitingTime = 6;
  auto flyerObject = [&](const char* name) -> engine::GameObject& {
    engine::GameObject& f = s.world.createObject(name, &o);
    f.addComponent<engine::SpriteRenderer>().sortingLayer = kDecorationLayer;
    return f;
  };
  engine::GameObject& liner = flyerObject("LinerAnimation");
  auto& straight = liner.addComponent<game::LinerAnimation>();
  straight.sprite = liner.getComponent<engine::SpriteRenderer>();
  straight.decorations = StraightSkyDecorations();
  liner.setActive(false);
  engine::GameObject& pathObject = flyerObject("PathAnimation");
  auto& path = pathObject.addComponent<game::PathAnimation>();
  path.sprite = pathObject.getComponent<engine::SpriteRenderer>();
  path.decorations = PathSkyDecorations();
  path.initialOffset = {-3, 0};
  path.targetOffset = {3, 0};
  path.easeType = engine::Ease::InOutSine;
  pathObject.setActive(false);
  view.LinerAnimation = &liner;
  view.PathAnimation = &pathObject;
}


}  // namespace

void buildScenery(GameScene& s) {
  engine::GameObject* parent = s.playArea ? s.playArea : s.root;
  engine::GameObject& scenery = s.world.createObject("Scenery", parent);
  buildSky(s, scenery);
  buildMovingSky(s, scenery);
  buildLandscape(s, scenery);
  buildDecoration(s, scenery);
  buildMudThrowers(s);
}

}  // namespace scenes
