/*
 * Builds the backdrop of a page: a main camera at z -10, a sky picture at z 50 and, if the look
 * asks for them, four moving clouds at z 40. The sorting orders -100 and -90 put the clouds over
 * the sky and leave the higher orders to the page.
 */
#include "templates/page_sky.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "screens/sky_motion.hpp"

namespace scenes {

void buildPageSky(engine::World& w, const PageSkyLook& look) {
  using engine::GameObject;
  using engine::Vec2;
  GameObject& cameraObject = w.createObject("PageCamera");
  cameraObject.setTag(engine::Camera::kMainTag);
  cameraObject.transform().setLocalPosition({0, 0, -10});
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.orthographicSize = 13;
  camera.backgroundColor = look.background;
  GameObject& sky = w.createObject("Sky");
  sky.transform().setLocalPosition({0, 0, 50});
  auto& skySprite = sky.addComponent<engine::SpriteRenderer>();
  skySprite.setSprite("art/scenery/sky");
  // The camera sees 2 x 13 = 26 units of height, so 28 leaves 1 to spare above and below. A view
  // wider than 16 / 26 = 0.62 of its height shows the background colour at the sides.
  skySprite.size = Vec2{16, 28};
  skySprite.sortingOrder = -100;
  skySprite.color = look.tint;
  if (!look.clouds) return;
  const struct {
    const char* art;
    float x, y, width;
  } clouds[] = {
      {"art/scenery/cloud_1", -3, 9, 4.5f},
      {"art/scenery/cloud_2", 5, 4, 3.5f},
      {"art/scenery/cloud_3", 1, -3, 4},
      {"art/scenery/cloud_1", 8, -9, 3},
  };
  for (const auto& c : clouds) {
    GameObject& o = w.createObject("Cloud", &sky);
    // Set in world space: as a local position the 40 would add to the sky's 50.
    o.transform().setPosition({c.x, c.y, 40});
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.setSprite(c.art);
    r.size = Vec2{c.width, c.width * 0.55f};
    r.sortingOrder = -90;
    r.color = look.tint;
    auto& motion = o.addComponent<game::SkyMotion>();
    motion.minSpeed = 0.3f;
    motion.maxSpeed = 0.8f;
  }
}

}  // namespace scenes
