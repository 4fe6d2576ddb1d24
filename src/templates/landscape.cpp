#include "templates/landscape.hpp"

#include <string>

#include "engine/render/shape_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "play/game_camera_view.hpp"
#include "play/landscape_span.hpp"
#include "play/widen_to_view.hpp"
#include "templates/sorting_layers.hpp"

namespace scenes {

namespace {

constexpr int kLandscapeLayer = sorting::kLandscape;
constexpr engine::Color kMeadowEarth{0.42f, 0.66f, 0.32f, 1};
constexpr engine::Color kJunkyardEarth{0.62f, 0.53f, 0.45f, 1};

struct Strip {
  const char* layer;  // far, mid, near
  float y;            // world units above the template's origin
  float scale;
  float z;  // depth: farther strips draw first
  int order;
  int tiles;  // copies side by side at rest; a zoomed-out camera gets more
};

// The far strip sits a little higher and smaller so the hills seem to fall away behind.
constexpr Strip kStrips[] = {
    {"far", 1.6f, 0.92f, 3, 10, 3},
    {"mid", 0.4f, 1.0f, 2, 20, 3},
    {"near", 0.0f, 1.04f, 1, 30, 1},
};

engine::GameObject* buildLandscape(engine::World& world, engine::GameObject* parent, const std::string& name,
                                   const std::string& file, engine::Color ground) {
  engine::GameObject& root = world.createObject(name, parent);
  // Earth under the strips, for the zoomed-out views of a tall tower.
  engine::GameObject& earth = world.createObject(name + "_ground", &root);
  earth.transform().setLocalPosition({0, 0.5f, 4});
  auto& fill = earth.addComponent<engine::ShapeRenderer>();
  fill.size = {200, 60};
  fill.pivot = {0.5f, 1};
  fill.color = ground;
  fill.sortingLayer = kLandscapeLayer;
  // The earth and the strips reach across the view when the game-over zoom is wider than them.
  earth.addComponent<game::WidenToView>();
  auto& span = root.addComponent<game::LandscapeSpan>();
  span.sortingLayer = kLandscapeLayer;
  span.fromSize = game::GameCameraView::DEFAULT_SIZE + 1;
  for (const Strip& s : kStrips)
    span.AddStrip({.name = name + "_" + s.layer,
                   .art = "art/scenery/landscapes/" + file + "_" + s.layer,
                   .y = s.y,
                   .scale = s.scale,
                   .z = s.z,
                   .order = s.order,
                   .builtCopies = s.tiles});
  return &root;
}

}  // namespace

void registerLandscapeTemplates(engine::World& world) {
  world.templates().add("landscape/Trash", [](engine::World& w, engine::GameObject* parent) {
    return buildLandscape(w, parent, "Trash", "trash", kJunkyardEarth);
  });
  world.templates().add("landscape/Meadow", [](engine::World& w, engine::GameObject* parent) {
    return buildLandscape(w, parent, "Meadow", "meadow", kMeadowEarth);
  });
}

}  // namespace scenes
