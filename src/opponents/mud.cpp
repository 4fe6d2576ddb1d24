/*
 * Ends a thrown lump in one of three ways: a splash on the wanted tag, immediate removal on other
 * contacts, or removal after a long fall. The splash path sets a flag that makes later contacts
 * count for nothing, swaps the lump's picture for the splat, and leaves the final removal to a
 * timed routine.
 */
#include "opponents/mud.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void Mud::awake() {
  if (engine::Renderer* s = splash.get()) s->gameObject().setActive(false);
}

void Mud::update() {
  // The check for a scheduled removal keeps a falling lump from being destroyed twice.
  if (transform().localPosition().y < kLowestY && !gameObject().destroyScheduled()) world().destroy(gameObject());
}

void Mud::onCollisionEnter3D(const engine::Collision3D& collision) {
  if (splashed_ || !collision.gameObject) return;
  engine::log::info(collision.gameObject->tag());
  // An empty tag matches nothing, so such a lump vanishes on its first contact.
  if (!tag.empty() && collision.gameObject->compareTag(tag)) {
    Splash();
    return;
  }
  // Gone from the picture and the physics now; the object itself at the end of the frame.
  gameObject().setActive(false);
  world().destroy(gameObject());
}

void Mud::Splash() {
  splashed_ = true;
  // With its colliders off, the lump cannot touch anything during the second it still exists.
  for (engine::Collider3D* c : gameObject().getComponents<engine::Collider3D>()) c->setEnabled(false);
  if (engine::Renderer* lump = mud.get()) lump->setEnabled(false);
  if (engine::Renderer* s = splash.get()) {
    engine::Transform& t = s->transform();
    s->gameObject().setActive(true);
    // The splat grows from nothing; without tween engine B it stays at this zero size.
    t.setLocalScale({0, 0, 1});
    engine::Random& random = world().random();
    t.setLocalRotation(random.range(0.0f, 359.0f));
    if (auto* tweens = world().findService<engine::TweensB>()) {
      // Width and height are drawn separately, so one splat may be 1.2 wide and 2.3 high.
      tweens->scaleX(t, random.range(kSplashScaleMin, kSplashScaleMax), kGrowSeconds);
      tweens->scaleY(t, random.range(kSplashScaleMin, kSplashScaleMax), kGrowSeconds);
      // The tween's callbacks hold this reference and test it on each use, since the renderer may
      // be gone before the fade ends.
      engine::Ref<engine::Renderer> ref(s);
      tweens
          ->to<float>(
              *s, [ref] { return ref ? ref->color.a : 0.0f; },
              [ref](float a) {
                if (ref) ref->color.a = a;
              },
              0.0f, kFadeSeconds)
          .setDelay(kFadeDelay);
    }
  }
  if (engine::AudioSource* sound = audioSource.get()) sound->play();
  startRoutine(DestroyLater());
}

engine::Routine Mud::DestroyLater() {
  co_await engine::WaitSeconds{kSplashSeconds};
  world().destroy(gameObject());
}

}  // namespace game
