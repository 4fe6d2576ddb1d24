#include "play/sticky_object.hpp"

#include "engine/physics2d/physics2d.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

void StickyObject::onCollisionEnter2D(const engine::Collision2D& collision) {
  if (!gameObject().getComponent<engine::Rigidbody2D>()) return;
  // A static collider has no body of its own: weld to the world where it stands.
  gameObject().addComponent<engine::FixedJoint2D>(collision.rigidbody);
}

}  // namespace game
