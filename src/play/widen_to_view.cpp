/*
 * Records the backdrop's world width and local position at start, then compares that width with
 * the camera's view each frame and either widens and centres the object or restores it. A recorded
 * width of 0 leaves the component idle.
 */
#include "play/widen_to_view.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace game {

// Local units, before the transform's scale. A sprite takes precedence over a shape, and an object
// with neither gives 0.
float WidenToView::width() const {
  if (const auto* sprite = gameObject().getComponent<engine::SpriteRenderer>()) return sprite->drawSize().x;
  if (const auto* shape = gameObject().getComponent<engine::ShapeRenderer>()) return shape->size.x;
  return 0;
}

void WidenToView::setWidth(float w) {
  if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>()) {
    sprite->size = engine::Vec2{w, sprite->drawSize().y};
  } else if (auto* shape = gameObject().getComponent<engine::ShapeRenderer>()) {
    shape->size.x = w;
  }
}

void WidenToView::start() {
  builtWidth_ = width() * transform().lossyScale().x;
  builtPosition_ = transform().localPosition();
  recorded_ = builtWidth_ > 0;
}

void WidenToView::update() {
  const engine::Camera* camera = engine::Camera::main(world());
  if (!recorded_ || !camera) return;
  const engine::Rect view = camera->worldView();
  // With the default margin, a view 20 wide needs 26.
  const float needed = view.w * (1 + 2 * margin);
  if (needed <= builtWidth_) {
    // The flag makes the restore run once, not on every frame the view fits.
    if (widened_) {
      setWidth(builtWidth_ / transform().lossyScale().x);
      transform().setLocalPosition(builtPosition_);
      widened_ = false;
    }
    return;
  }
  const float scale = transform().lossyScale().x;
  if (scale <= 0) return;
  // The needed width is in world units, so the scale is divided out: 26 at scale 2 sets 13.
  setWidth(needed / scale);
  const engine::Vec3 at = transform().position();
  transform().setPosition({view.x + view.w / 2, at.y, at.z});
  widened_ = true;
}

}  // namespace game
