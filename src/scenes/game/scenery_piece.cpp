// The scenery of the game scene: the sky behind everything, the sun, drifting clouds, the
// landscape behind the tower, the sky decoration flyers, and then the mud throwers (their own
// piece) beside the tower.
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween_engine.hpp"
#include "play/decoration_flight.hpp"
#include "play/decoration_view.hpp"
#include "play/landscape_view.hpp"
#include "scenes/game/game_scene.hpp"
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
  spriteObject(s.world, scenery, "Sky", "art/scenery/sky", {0, -8, 50}, {48, 64}, kSkyLayer, 0, {0.5f, 0});
  if (s.cameraObject) {
    auto& sun = spriteObject(s.world, *s.cameraObject, "Sun", "art/scenery/sun", {-4.6f, 6.4f, 45}, {3, 3}, kSkyLayer, 5);
    if (auto* tweensA = s.world.findService<engine::TweensA>())
      tweensA->scale(sun.transform(), 1.07f, 2.2f).setEase(engine::Ease::InOutSine).setLoops(-1, engine::LoopType::PingPong);
  }
}

/// Clouds drift slowly to the right across the sky, from x = -20 to 20 over about a minute,
/// and start again on the left. Engine A carries them, so the global stop of engine B does not.
void driftCloud(engine::World& world, engine::Transform& cloud, float secondsPerPass) {
  auto* tweensA = world.findService<engine::TweensA>();
  if (!tweensA) return;
  const float x = cloud.localPosition().x;
  const float first = secondsPerPass * (20 - x) / 40;
  engine::Transform* t = &cloud;
  tweensA->moveLocalX(cloud, 20, first).setEase(engine::Ease::Linear).onComplete([t, tweensA, secondsPerPass] {
    engine::Vec3 p = t->localPosition();
    t->setLocalPosition({-20, p.y, p.z});
    tweensA->moveLocalX(*t, 20, secondsPerPass).setEase(engine::Ease::Linear).setLoops(-1);
  });
}

void buildClouds(GameScene& s, engine::GameObject& scenery) {
  engine::GameObject& clouds = s.world.createObject("Clouds", &scenery);
  s.clouds = &clouds;
  engine::Random& rng = s.world.random();
  const engine::Vec2 sizes[] = {{3, 1.7f}, {2.4f, 1.4f}, {1.8f, 1.1f}};
  // Dense near the ground, where the camera rests, then on up the tower's way.
  for (int i = 0; i < 16; ++i) {
    const int kind = i % 3;
    const float scale = rng.range(0.8f, 1.5f);
    const engine::Vec3 at{rng.range(-10.0f, 10.0f), 3 + i * 4.5f + rng.range(-1.0f, 1.0f), 40};
    auto& r = spriteObject(s.world, clouds, "Cloud_" + std::to_string(i), "art/scenery/cloud_" + std::to_string(kind + 1),
                        at, sizes[kind] * scale, kCloudLayer, i);
    driftCloud(s.world, r.transform(), float(rng.rangeInclusive(60, 79)));
  }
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
  auto flyer = [&](const char* name, bool wavy, float seconds, std::vector<std::string> pictures) {
    engine::GameObject& f = s.world.createObject(name, &o);
    auto& r = f.addComponent<engine::SpriteRenderer>();
    r.sortingLayer = kDecorationLayer;
    auto& flight = f.addComponent<game::DecorationFlight>();
    flight.pictures = std::move(pictures);
    flight.wavy = wavy;
    flight.seconds = seconds;
    f.setActive(false);
    return &f;
  };
  const std::string d = "art/scenery/decorations/";
  view.LinerAnimation = flyer("LinerAnimation", false, 9,
                              {d + "plane_banner", d + "balloon", d + "rocket", d + "bird", d + "star_shooting"});
  view.PathAnimation = flyer("PathAnimation", true, 11, {d + "butterfly", d + "kite", d + "paper_plane", d + "leaf"});
}


}  // namespace

void buildScenery(GameScene& s) {
  engine::GameObject* parent = s.playArea ? s.playArea : s.root;
  engine::GameObject& scenery = s.world.createObject("Scenery", parent);
  buildSky(s, scenery);
  buildClouds(s, scenery);
  buildLandscape(s, scenery);
  buildDecoration(s, scenery);
  buildMudThrowers(s);
}

}  // namespace scenes
