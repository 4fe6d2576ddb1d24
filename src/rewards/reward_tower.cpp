/*
 * Turns a brick into a display piece that idles and reacts to taps. On waking it freezes the body
 * and collects the skeleton animations, which PlaySpecial later replays. Taps arrive through the
 * input's finger-up signal, connected only while the component is enabled.
 */
#include "rewards/reward_tower.hpp"

#include "engine/animation/skeleton_animation.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/templates.hpp"
#include "engine/scene/world.hpp"

namespace game {

void RewardTower::awake() {
  body = gameObject().getComponent<engine::Rigidbody2D>();
  engine::Rigidbody2D* b = body.get();
  // Without a body the animations are not collected either, so PlaySpecial has nothing to play.
  if (!b) return;
  b->setBodyType(engine::RigidbodyType2D::Kinematic);
  b->setVelocity({0, 0});
  b->setAngularVelocity(0);
  for (engine::SkeletonAnimation* s : gameObject().getComponentsInChildren<engine::SkeletonAnimation>(true)) {
    skeletonAnimations.emplace_back(s);
    s->setAnimation(0, "default", true);
  }
}

void RewardTower::onEnable() {
  if (auto* input = world().findService<engine::Input>())
    up_ = input->gestures().onFingerUp([this](const engine::Finger& f) { OnFingerUp(f); });
}

// The handler captures this object, so the connection must not outlive its enabled time.
void RewardTower::onDisable() { up_.disconnect(); }

// Each call adds another lock, so it is meant to run once per brick.
void RewardTower::AddCover() {
  if (engine::GameObject* lock = world().templates().create(LOCK_TEMPLATE, &gameObject()))
    lock->transform().setLocalPosition({0, 0, 0});
  if (auto* sprite = gameObject().getComponentInChildren<engine::SpriteRenderer>(true))
    sprite->color = engine::Color{0.1f, 0.1f, 0.1f, 1};
}

void RewardTower::PlaySpecial() {
  for (auto& ref : skeletonAnimations)
    if (engine::SkeletonAnimation* s = ref.get()) s->setAnimation(0, "special", false);
}

bool RewardTower::Contains(engine::Vec2 worldPoint) const {
  for (engine::Collider2D* c : gameObject().getComponentsInChildren<engine::Collider2D>())
    if (c->overlapPoint(worldPoint)) return true;
  return false;
}

// A tap: the finger lands and lifts on the brick (as a button's release counts only on it).
void RewardTower::OnFingerUp(const engine::Finger& finger) {
  engine::Camera* cam = engine::Camera::main(world());
  if (!cam) return;
  // Both screen points are converted with the camera as it stands at the lift. After a scroll, the
  // landing point is therefore judged at the new camera height, not where the finger first
  // touched.
  const engine::Vec3 up = cam->screenToWorldPoint({finger.position.x, finger.position.y, 0});
  const engine::Vec3 down = cam->screenToWorldPoint({finger.startPosition.x, finger.startPosition.y, 0});
  if (Contains({up.x, up.y}) && Contains({down.x, down.y})) PlaySpecial();
}

}  // namespace game
