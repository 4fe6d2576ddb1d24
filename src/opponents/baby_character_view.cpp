/*
 * Slides the baby in and out with tweens and runs its throws, farewell and welcome as timed
 * routines. ShowBabay opens throwing through _canThrow, update turns a press into a ray and a
 * throw, and HideBaby and DeactivateBaby close it again. move_ holds the current rise or sink, so
 * that it can be killed before the baby is shown anew or put away.
 */
#include "opponents/baby_character_view.hpp"

#include "audio/voice_line.hpp"
#include "engine/input/input.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/tween/tween_engine.hpp"
#include "locale/language.hpp"
#include "opponents/one_shot.hpp"
#include "opponents/vertical_turn.hpp"

namespace game {

void BabyCharacterView::start() {
  // The baby waits hidden from its first frame on, unless ShowBabay came before that.
  if (!shownBeforeStart_) gameObject().setActive(false);
}

float BabyCharacterView::BottomOfView() const {
  // Without a camera the baby's own height stands in for the edge.
  const engine::Camera* c = cam.get();
  return c ? c->worldView().y : transform().position().y;
}

void BabyCharacterView::KillMoves() {
  // Both are needed: a farewell still waiting from the last game would otherwise sink the baby
  // just brought in.
  move_.kill();
  stopAllRoutines();
}

// --- coming in ---------------------------------------------------------------------------------

void BabyCharacterView::ShowBabay() {
  if (!hasStarted()) shownBeforeStart_ = true;
  KillMoves();
  _canThrow = true;
  // Before the activation, so the baby does not appear at its old place, and before the tween,
  // which needs _bottom. With the edge at 0 it starts at -25 and rises to -5.
  SetBabyPosition();
  gameObject().setActive(true);
  if (auto* tweens = world().findService<engine::TweensA>())
    move_ = tweens->moveY(transform(), _bottom - kStandBelow, kRiseSeconds).setEase(engine::Ease::Spring);
  if (engine::GameObject* lump = handMud.get()) lump->setActive(true);
}

void BabyCharacterView::SetBabyPosition() {
  PlayOneShot(audioSource.get(), etnerSound, VoiceLine::GroupOf(Language::Of(world())));
  _bottom = BottomOfView();
  // Whatever is not "Right", an unset preference included, counts as left.
  const bool right = world().prefs().getString("Direction") == "Right";
  transform().setPosition(
      {right ? rightStartPosition : leftStartPosition, _bottom - kStartBelow, transform().position().z});
  SetRotation();
}

void BabyCharacterView::SetRotation() {
  const bool right = world().prefs().getString("Direction") == "Right";
  VerticalTurn::Of(gameObject()).setAngle(right ? rightStartRotation : leftStartRotation);
}

// --- throwing ----------------------------------------------------------------------------------

void BabyCharacterView::update() {
  timeSinceLastClick += world().clock().deltaTime;
  if (timeSinceLastClick > kUnturnAfter) VerticalTurn::Of(gameObject()).setAngle(0);

  const auto* input = world().findService<engine::Input>();
  auto* physics = world().findService<engine::Physics3D>();
  const engine::Camera* c = cam.get();
  if (!_canThrow || !input || !physics || !c || !input->pointerDown()) return;
  const engine::Vec2 p = input->pointerPosition();
  // The camera looks along +z: the ray leaves its plane under the press and goes straight ahead.
  const auto hit = physics->raycast(c->screenToWorldPoint({p.x, p.y, 0}), {0, 0, 1}, kRayLength);
  if (!hit) return;
  // Only a hit restarts the count; presses that miss do not delay the turn back to 0.
  timeSinceLastClick = 0;
  Throw(hit->point);
}

// Each throw is a routine of its own, so quick presses overlap and each brings its lump.
void BabyCharacterView::Throw(engine::Vec3 point) { startRoutine(WaitToThrow(point)); }

engine::Routine BabyCharacterView::WaitToThrow(engine::Vec3 hit) {
  PlayOneShot(audioSource.get(), throwSound);
  SetRotation();
  if (engine::Animator* a = animator.get()) a->play(kThrowState, 0);
  co_await engine::WaitSeconds{kWindUpSeconds};

  // Read after the wind-up, so the lump leaves from where the hand is by then.
  const engine::GameObject* from = mudSpownPosition.get();
  engine::GameObject* lump = world().templates().create(mudTemplate);
  if (!lump) co_return;
  lump->transform().setPosition(from ? from->transform().position() : transform().position());
  lump->transform().setRotation(0);
  // Without the tween engine the lump is put straight at the pressed point.
  if (auto* tweens = world().findService<engine::TweensA>()) tweens->move(lump->transform(), hit, kFlightSeconds);
  else
    lump->transform().setPosition(hit);
}

// --- leaving -----------------------------------------------------------------------------------

void BabyCharacterView::HideBaby() {
  // Stops new throws only; one already winding up still lets go of its lump.
  _canThrow = false;
  VerticalTurn::Of(gameObject()).setAngle(0);
  PlayOneShot(audioSource.get(), winSound, VoiceLine::GroupOf(Language::Of(world())));
  if (engine::Animator* a = animator.get()) a->play(kExitState, 0);
  if (engine::GameObject* lump = handMud.get()) lump->setActive(false);
  // An inactive baby has no cheer to wait out, so no BabyGameEnded follows.
  if (gameObject().activeInHierarchy()) startRoutine(WaitToHide());
}

engine::Routine BabyCharacterView::WaitToHide() {
  co_await engine::WaitSeconds{kCheerSeconds};
  // Raised before the sinking, so the camera can go back while the baby leaves.
  dispatcher().dispatch(BabyGameEnded);
  auto* tweens = world().findService<engine::TweensA>();
  if (!tweens) {
    DeactivateBaby();
    co_return;
  }
  // Counted from the present height: a baby standing 5 below the edge ends 20 below it.
  move_ = tweens->moveY(transform(), transform().position().y - kAwayBelow, kSinkSeconds)
              .setEase(engine::Ease::Spring)
              .onComplete([this] { DeactivateBaby(); });
}

void BabyCharacterView::DeactivateBaby() {
  _canThrow = false;
  move_.kill();  // its routines stop with the deactivation
  const engine::Vec3 p = transform().position();
  // Uses the edge as it is now, not _bottom, since the view may have moved since the baby came in.
  transform().setPosition({p.x, BottomOfView() - kAwayBelow, p.z});
  gameObject().setActive(false);
}

// --- welcome -----------------------------------------------------------------------------------

void BabyCharacterView::PlayWelcomeAnimation() {
  if (engine::Animator* a = animator.get()) a->play(kEnterState, 0);
  startRoutine(WaitAndRotate());
}

engine::Routine BabyCharacterView::WaitAndRotate() {
  co_await engine::WaitSeconds{kWelcomeTurnAfter};
  VerticalTurn& turn = VerticalTurn::Of(gameObject());
  // The tween's functions keep a reference to the turn component, which must outlive the half
  // second.
  if (auto* tweens = world().findService<engine::TweensA>())
    tweens->to<float>(
        turn, [&turn] { return turn.angle(); }, [&turn](float a) { turn.setAngle(a); }, kWelcomeTurnAngle,
        kWelcomeTurnSeconds);
  if (engine::Animator* a = animator.get()) a->setTrigger(kBecomeIdleTrigger);
}

}  // namespace game
