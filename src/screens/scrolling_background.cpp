/*
 * Scrolls a sprite's texture by the game clock.
 */
#include "screens/scrolling_background.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void ScrollingbackGround::start() { renderer_ = gameObject().getComponent<engine::SpriteRenderer>(); }

void ScrollingbackGround::update() {
  // Computed from total time, so no per-frame error builds up; 250 seconds at 0.01 give 2.5
  // heights.
  if (renderer_) renderer_->textureOffsetY = float(world().clock().time * double(Speed));
}

}  // namespace game
