/*
 * Runs a villain's appearance as a chain of callbacks. ShowVillain resets the state and starts the
 * rise, whose end calls AttackTower; the animation's events then release weapons while collisions
 * count hits. An appearance ends through HideVillain, whose flight ends in DisableVillain, or
 * through CheckOffScreen, which calls DisableVillain directly. _isLosing and _isVisibleInScreen
 * keep these two exits apart, and BecameActive must run at each new appearance to reset what the
 * last one left behind.
 */
#include "opponents/villain_view.hpp"

#include <algorithm>

#include "audio/voice_line.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/tween/tween_engine.hpp"
#include "locale/language.hpp"
#include "opponents/one_shot.hpp"
#include "opponents/vertical_turn.hpp"

namespace game {

void VillainView::onAwake() {
  if (engine::Animator* a = animator.get())
    a->onEvent = [self = engine::Ref<VillainView>(this)](std::string_view, std::string_view event) {
      // Other animation events are ignored. The handler is stored in the animator, so it checks
      // its reference to the view before using it.
      if (self && event == kWeaponEvent) self->InstantiateWeapon();
    };
}

void VillainView::start() {
  // Waits hidden for a stinky brick, unless one has called it already.
  if (!shownBeforeStart_) gameObject().setActive(false);
}

void VillainView::onEnable() { BecameActive(); }

void VillainView::BecameActive() {
  _isLosing = false;
  // The "Idle" of the last leaving must not end the coming attack's first throw.
  if (engine::Animator* a = animator.get()) a->resetTrigger(kIdleTrigger);
  ToggleTutorialHand(false);
  // HideWeapons switched this parent off at the last defeat; weapons thrown now are created under
  // it.
  if (engine::GameObject* weapons = weaponParent.get()) weapons->setActive(true);
  _animateVillainPosition = gameObject().getComponent<VillainMotion>();
  _rightForce = -force;
}

void VillainView::onDisable() {
  if (engine::Animator* a = animator.get()) a->setTrigger(kIdleTrigger);
  SwitchMotionOff();
}

// Read from the prefs at each call, so a throw follows the side stored at that moment, not the one
// the villain came in on.
bool VillainView::OnRightSide() const { return world().prefs().getString("Direction") == "Right"; }

// --- coming in ---------------------------------------------------------------------------------

void VillainView::ShowVillain(engine::Vec2 position) {
  // Set before the activation below, so that the start() that follows does not hide the villain
  // again.
  if (!hasStarted()) shownBeforeStart_ = true;
  // A villain called again while it rises or leaves starts over: the old moves must not end
  // this appearance, and its off-screen check starts only with the new attack (it comes in
  // from below the screen).
  rise_.kill();
  leave_.kill();
  _isVisibleInScreen = false;
  SwitchMotionOff();

  _live = 0;
  SetWorkerPositionAndRotation(position);
  const bool wasActive = gameObject().activeInHierarchy();
  gameObject().setActive(true);
  // An object that was already active gets no onEnable from setActive(true), so the reset is done
  // by hand.
  if (wasActive) BecameActive();
  GenerateRandomVo(villainAppearVo, villainAppear);

  // With lowestRiseY at 3.5, a requested height of 2 becomes 3.5 and one of 5 stays 5.
  const float riseTo = std::max(position.y, lowestRiseY);
  auto* tweens = world().findService<engine::TweensA>();
  if (!tweens) {
    engine::Vec3 p = transform().position();
    transform().setPosition({p.x, riseTo, p.z});
    AttackTower();
    return;
  }
  rise_ = tweens->moveY(transform(), riseTo, kRiseSeconds).setEase(engine::Ease::Spring).onComplete([this] {
    AttackTower();
  });
}

void VillainView::SetWorkerPositionAndRotation(engine::Vec2) {
  const engine::Prefs& prefs = world().prefs();
  const bool right = OnRightSide();
  // With a stored maxXValue of 4 the villain starts at x = 10; with a MinValue of -4, at x = -10.
  const float x = right ? prefs.getFloat("maxXValue") + kSideDistance : prefs.getFloat("MinValue") - kSideDistance;
  const engine::GameObject* spawn = SpownPoint.get();
  const float y = spawn ? spawn->transform().position().y : transform().position().y;
  transform().setPosition({x, y, transform().position().z});
  VerticalTurn::Of(gameObject()).setAngle(right ? rightStartRotation : leftStartRotation);
}

void VillainView::GenerateRandomVo(const std::vector<engine::ClipRef>& list, const engine::ClipRef& defaultClip) {
  engine::AudioSource* voice = voiceOverSource.get();
  if (!voice) return;
  engine::ClipRef line;
  // The upper bound is exclusive: three lines give index 0, 1 or 2. With an empty list the line
  // stays empty and only the default clip carries a sound.
  if (!list.empty()) line = list[size_t(world().random().range(0, int(list.size())))];
  VoiceLine::Say(Language::Of(world()), *voice, line, defaultClip);
}

// --- attacking ---------------------------------------------------------------------------------

void VillainView::AttackTower() {
  if (!gameObject().activeInHierarchy()) return;  // hidden during the rise
  _isVisibleInScreen = true;
  startRoutine(waitToAnimate());
  if (engine::Animator* a = animator.get()) a->play(kThrowState, 0);
}

// Waits for the end of the frame, so the hover is switched on only after AttackTower has started
// the throw animation.
engine::Routine VillainView::waitToAnimate() {
  co_await engine::EndOfFrame{};
  if (VillainMotion* motion = _animateVillainPosition.get(); motion && !motion->isActiveAndEnabled())
    motion->setEnabled(true);
}

void VillainView::InstantiateWeapon() {
  // A throw that the animation still reports while the villain flies off throws nothing.
  if (_isLosing || Weapon.empty()) return;
  // Created as a child of weaponParent, which is how HideWeapons finds it to destroy it.
  engine::GameObject* weapon = world().templates().create(Weapon, weaponParent.get());
  if (!weapon) return;
  const engine::GameObject* from = initWeapon.get();
  weapon->transform().setPosition(from ? from->transform().position() : transform().position());
  weapon->transform().setRotation(0);
  ChangeForceDirection(*weapon);
  PlayOneShot(audioSource.get(), villainThrow);
}

void VillainView::ChangeForceDirection(engine::GameObject& weapon) {
  auto* body = weapon.getComponent<engine::Rigidbody2D>();
  if (!body) return;
  // From the right the sideways force is negative, -1000 for the default force, so the weapon
  // flies left toward the tower.
  const float f = OnRightSide() ? _rightForce : force;
  body->addForce({f, kUpwardShare * f}, engine::ForceMode2D::Force);
  body->addTorque(kThrowTorque, engine::ForceMode2D::Impulse);
}

// --- being hit ---------------------------------------------------------------------------------

void VillainView::onCollisionEnter3D(const engine::Collision3D& collision) {
  // The name need only contain kMudName, so a lump with a suffix such as "Mud_02" counts too.
  if (!collision.gameObject || collision.gameObject->name().find(kMudName) == std::string::npos) return;
  PlayOneShot(audioSource.get(), villainHit);
  engine::log::info("InCollision");
  _live += 1;
  BecomeAngry();
  // Lumps still in flight may land on a villain that is already flying off: one defeat only.
  if (_live >= kHitsToDefeat && !_isLosing) {
    // Set before anything else happens: it also stops further throws and keeps CheckOffScreen from
    // reporting a pause when the flight passes the top edge.
    _isLosing = true;
    dispatcher().dispatch(BabyGameEnded);
    HideVillain();
  }
}

void VillainView::BecomeAngry() {
  // Of the ten values five are odd: 7 plays "Angry1", 4 plays "Angry2".
  const int k = world().random().rangeInclusive(0, 9);
  if (engine::Animator* a = animator.get()) a->play(std::string(kAngryStatePrefix) + (k % 2 ? "1" : "2"), 0);
  PlayOneShot(audioSource.get(), villainAngry);
}

// --- leaving -----------------------------------------------------------------------------------

void VillainView::HideVillain() {
  SwitchMotionOff();
  HideWeapons();
  GenerateRandomVo(villainDisappearVo, villainDisappear);
  auto* tweens = world().findService<engine::TweensB>();
  if (!tweens) {
    DisableVillain();
    return;
  }
  // Relative to where it is now: a villain beaten at y = 12 flies to 42.
  leave_ = tweens->moveY(transform(), transform().position().y + kLeaveHeight, kLeaveSeconds)
               .setEase(engine::Ease::Linear)
               .onComplete([this] { DisableVillain(); });
}

void VillainView::HideWeapons() {
  engine::GameObject* weapons = weaponParent.get();
  if (!weapons) return;
  weapons->setActive(false);
  for (engine::Transform* child : weapons->transform().children()) world().destroy(child->gameObject());
}

void VillainView::DisableVillain() {
  if (engine::Animator* a = animator.get()) a->setTrigger(kIdleTrigger);
  // Done while the object is still active, because SwitchMotionOff passes over a motion that is
  // not active and enabled.
  SwitchMotionOff();
  gameObject().setActive(false);
}

void VillainView::SwitchMotionOff() {
  if (VillainMotion* motion = _animateVillainPosition.get(); motion && motion->isActiveAndEnabled())
    motion->setEnabled(false);
}

// --- every frame -------------------------------------------------------------------------------

void VillainView::update() {
  CheckPressOnVillain();
  if (_isVisibleInScreen) CheckOffScreen();
}

void VillainView::CheckOffScreen() {
  const engine::Camera* cam = engine::Camera::main(world());
  if (!cam) return;
  const float height = float(cam->pixelHeight());
  // Screen y runs down; the limits are measured up from the bottom edge.
  const float y = height - cam->worldToScreenPoint(transform().position()).y;
  // On a screen 1920 pixels high, y = -1 still counts as visible, while -2 or 1921 counts as gone.
  // A beaten villain is left to finish its flight.
  if ((y >= kBelowScreen && y <= height) || _isLosing) return;
  engine::log::info("Hidden");
  dispatcher().dispatch(BabyGamePaused);
  DisableVillain();
  _isVisibleInScreen = false;
}

void VillainView::CheckPressOnVillain() {
  if (!TutorialHandShown()) return;
  const auto* input = world().findService<engine::Input>();
  auto* physics = world().findService<engine::Physics3D>();
  const engine::Camera* cam = engine::Camera::main(world());
  if (!input || !physics || !cam || !input->pointerDown()) return;
  const engine::Vec2 p = input->pointerPosition();
  const auto hit = physics->raycast(cam->screenToWorldPoint({p.x, p.y, 0}), {0, 0, 1});
  // The collider the ray reports must sit on this very object; one on another object, even a
  // child, does not count as a press.
  if (!hit || !hit->collider || &hit->collider->gameObject() != &gameObject()) return;
  // With the hand hidden, later presses return at the top, so one showing of the hand sends one
  // HideTutorial.
  ToggleTutorialHand(false);
  dispatcher().dispatch(HideTutorial);
}

void VillainView::ToggleTutorialHand(bool isActive) {
  if (engine::GameObject* hand = leftTutorialHand.get()) hand->setActive(isActive);
}

bool VillainView::TutorialHandShown() const {
  const engine::GameObject* hand = leftTutorialHand.get();
  // A hand that is switched on under an inactive parent counts as not shown.
  return hand && hand->activeInHierarchy();
}

}  // namespace game
