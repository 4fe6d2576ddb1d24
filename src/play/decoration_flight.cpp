/*
 * Each activation picks a random picture and height, then starts one tween on the object's own
 * transform. Its completion deactivates the object, and deactivation kills whatever tween is left
 * on that transform. Without a main camera, tween engine or pictures the object switches itself
 * off at once.
 */
#include "play/decoration_flight.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void DecorationFlight::onEnable() {
  engine::Camera* cam = engine::Camera::main(world());
  auto* tweens = world().findService<engine::TweensB>();
  auto* sprite = gameObject().getComponent<engine::SpriteRenderer>();
  if (!cam || !tweens || pictures.empty()) {
    gameObject().setActive(false);
    return;
  }
  if (sprite) {
    sprite->setSprite(pictures[size_t(world().random().range(0, int(pictures.size())))]);
    sprite->flipX = !wavy;  // the pictures face right; the straight flight goes to the left
  }
  const engine::Rect v = cam->worldView();
  // Height lies 45 to 85 % up the view: a bottom of -5 and a height of 10 give -0.5 to 3.5.
  const float y = world().random().range(v.y + v.h * 0.45f, v.y + v.h * 0.85f);
  const float z = transform().position().z;
  if (!wavy) {
    transform().setPosition({v.x + v.w + 3, y, z});
    tweens->move(transform(), {v.x - 3, y, z}, seconds).setEase(engine::Ease::Linear).onComplete([this] {
      gameObject().setActive(false);
    });
    return;
  }
  std::vector<engine::Vec3> points;
  // Five points from 2 units outside the left edge to 2 outside the right: for a view from -4 to
  // 4, x is -6, -3, 0, 3, 6.
  for (int i = 0; i <= 4; ++i)
    points.push_back({v.x - 2 + (v.w + 4) * float(i) / 4, y + (i % 2 ? 1.5f : -1.5f), z});
  transform().setPosition(points.front());
  engine::PathOptions path;
  path.type = engine::PathType::CatmullRom;
  tweens->path(transform(), points, seconds, path).setEase(engine::Ease::InOutSine).onComplete([this] {
    gameObject().setActive(false);
  });
}

void DecorationFlight::onDisable() {
  if (auto* tweens = world().findService<engine::TweensB>()) tweens->kill(transform());
}

}  // namespace game
