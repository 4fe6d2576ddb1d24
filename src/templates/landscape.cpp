#include "templates/landscape.hpp"

#include <string>

#include "engine/render/shape_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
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
  int tiles;  // copies side by side, so a zoomed-out camera still sees hills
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
  for (const Strip& s : kStrips)
    for (int tile = 0; tile < s.tiles; ++tile) {
      const float x = 20.0f * s.scale * float(tile - s.tiles / 2);
      engine::GameObject& o = world.createObject(std::string(name) + "_" + s.layer, &root);
      o.transform().setLocalPosition({x, s.y, s.z});
      o.transform().setLocalScale({s.scale, s.scale, 1});
      auto& r = o.addComponent<engine::SpriteRenderer>();
      engine::SpriteDef def;
      def.pivot = {0.5f, 0};  // bottom centre
      r.setSprite("art/scenery/landscapes/" + file + "_" + s.layer, def);
      r.size = engine::Vec2{20, 10};
      r.sortingLayer = kLandscapeLayer;
      r.sortingOrder = s.order;
    }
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
