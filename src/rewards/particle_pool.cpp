/*
 * Lays out the rub pieces of a scratch card and notices when enough of them have been hit. `Init`
 * resets the count, creates the pieces under the pool and starts `Watch`; the collision handler of
 * a piece raises the count that `Watch` polls. The count belongs to the world, so a piece needs no
 * link to its pool. `Init` leaves older pieces in place, so `CleanUp` comes first when a card is
 * laid out again.
 */
#include "rewards/particle_pool.hpp"

#include <vector>

#include "app/layers.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/random/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/templates.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

namespace {
struct ScratchDamageCount {
  int pieces = 0;
};
}  // namespace

int& ParticlePool::DamageCount(engine::World& world) { return world.local<ScratchDamageCount>().pieces; }

void ParticlePool::Init() {
  DamageCount(world()) = 0;
  engine::Random& random = world().random();
  for (int i = 0; i < PARTICLE_COUNT; ++i) {
    engine::GameObject* piece = world().templates().create(clone, &gameObject());
    if (!piece) break;  // the template is missing (logged once by the templates)
    const float s = random.range(1.0f, 2.0f);
    const engine::Vec2 p = random.insideUnitCircle();
    piece->transform().setLocalScale({s, s, s});
    piece->transform().setLocalPosition({kSpread * p.x, kSpread * p.y, 0});
  }
  // A second `Init` must not leave two watchers running, or both would raise `OnPoolEmpty`.
  stopRoutine(watcher_);
  watcher_ = startRoutine(Watch());
}

engine::Routine ParticlePool::Watch() {
  while (!Complete()) co_await engine::WaitSeconds{kCheckSeconds};
  OnPoolEmpty.emit();
}

void ParticlePool::CleanUp() {
  stopRoutine(watcher_);
  // The children are copied out first, so that destroying a piece cannot disturb the list being
  // walked.
  std::vector<engine::GameObject*> pieces;
  for (engine::Transform* child : transform().children()) pieces.push_back(&child->gameObject());
  for (engine::GameObject* piece : pieces) world().destroy(*piece);
}

void CollisionParticle::awake() {
  if (!sprite) sprite = gameObject().getComponentInChildren<engine::SpriteRenderer>(true);
  if (!body) body = gameObject().getComponent<engine::Rigidbody2D>();
  // Just the picture goes off; the object stays active so that the brush can still hit it. The
  // flag doubles as the mark of a piece not yet counted.
  if (sprite) sprite->setEnabled(false);
}

void CollisionParticle::onCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag(kBrushTag)) return;
  engine::SpriteRenderer* shown = sprite.get();
  if (!shown || shown->enabled()) return;  // a shown piece has counted already
  shown->setEnabled(true);
  if (engine::Rigidbody2D* b = body.get(); b && collision.contactCount > 0)
    b->addForce(collision.points[0].normal * world().random().range(kMinPush, kMaxPush));
  // The fade ends about 3 s after the touch (2 s delay, 1 s fade). `CleanUp` can destroy the piece
  // before that, hence the checked reference.
  engine::Ref<engine::SpriteRenderer> ref(shown);
  world()
      .service<engine::TweensB>()
      .value(*shown, shown->color.a, 0.0f, kFadeSeconds,
             [ref](float a) {
               if (ref) ref->color.a = a;
             })
      .setDelay(kFadeDelay);
  ++ParticlePool::DamageCount(world());
}

}  // namespace game
