#include "play/brick.hpp"

#include <algorithm>
#include <cmath>

#include "app/layers.hpp"
#include "app/scene_names.hpp"
#include "data/camera_utils.hpp"
#include "data/device_settings.hpp"
#include "data/singleton.hpp"
#include "data/stencil_id.hpp"
#include "engine/animation/particle_system.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "locale/language.hpp"
#include "play/mask_helper.hpp"
#include "play/stick_drag.hpp"

namespace game {

namespace {
constexpr float kFastFall = -15;      // world units per second: a brick falling off the tower
constexpr float kRecoveryMargin = 3;  // world units below the view's bottom edge
constexpr float kRecoveryY = -10;     // where fast-falling bricks are put: inside the fall zone
constexpr float kLostY = -200;        // world units: far below everything
constexpr float kDirtInterval = 1;    // seconds of game time between dirt effects
constexpr float kAlertSeconds = 5;
constexpr float kVoiceFadeSeconds = 2;
constexpr float kCastSkin = 0.01f;  // world units kept from what a fast move would reach
}  // namespace

std::vector<std::string>& Brick::CollisionParticlesDirt() {
  static std::vector<std::string> dirt;
  return dirt;
}

namespace {
// The world's display switch: what its display copies get instead of the brick behaviour.
struct BrickDisplaySwitch {
  std::function<void(engine::GameObject&)> behaviour;
};
}  // namespace

std::function<void(engine::GameObject&)>& Brick::DisplayBehaviour(engine::World& world) {
  return world.local<BrickDisplaySwitch>().behaviour;
}

// --- creation ----------------------------------------------------------------------------------

void Brick::awake() { Init(); }

void Brick::Init() {
  auto& dirt = CollisionParticlesDirt();
  if (dirt.empty()) dirt = {"CollisionParticles_01", "CollisionParticles_02", "CollisionParticles_03"};

  brickSprite = gameObject().getComponentInChildren<engine::SpriteRenderer>(true);
  skeletonAnimations.clear();
  for (auto* s : gameObject().getComponentsInChildren<engine::SkeletonAnimation>(true))
    skeletonAnimations.emplace_back(s);

  ApplyMask();

  if (auto* r = rope.get()) r->setActive(true);
  if (auto* i = ice.get()) i->setActive(false);

  if (world().scenes().isLoaded(SceneNames::Rewards)) ChangeToDumbBrick();
}

void Brick::ApplyMask() {
  const int id = StencilID::GetID(Singleton::Of(world()));  // taken by every brick, masked or not
  MaskFlag* flag = gameObject().getComponentInChildren<MaskFlag>(true);
  if (!flag) return;
  for (auto& ref : skeletonAnimations) {
    if (auto* s = ref.get()) {
      auto& helper = s->gameObject().addComponent<MaskHelper>();
      helper.mask = &flag->gameObject();
      helper.stencilId = id;
      helper.Apply();
    }
  }
}

void Brick::ChangeToDumbBrick() {
  if (auto& behaviour = DisplayBehaviour(world())) behaviour(gameObject());
  if (auto* i = ice.get()) i->setActive(false);
  if (auto* r = rope.get()) r->setActive(false);
  // Removing a component from inside its own creation hook is not allowed, so the behaviour is
  // switched off now and the component goes at the end of the frame.
  displayCopy_ = true;
  setEnabled(false);
  world().destroy(*this);
}

void Brick::start() {
  if (displayCopy_) return;
  colliderSound = gameObject().getComponent<engine::AudioSource>();
  if (!cam) cam = engine::Camera::main(world());
  body = gameObject().getComponent<engine::Rigidbody2D>();

  if (auto* b = body.get()) {
    oldGravityScale = b->gravityScale();
    b->setGravityScale(0);
  }
  speed = STEP;

  if (auto* p = particles.get()) p->play();
  for (auto& ref : skeletonAnimations)
    if (auto* s = ref.get()) s->setAnimation(0, "start", false);

  startRoutine(DestroyAlertLater());

  if (Language::Of(world()).GetCurrent() == "de" && specialBrickDESound) {
    if (auto* special = specialBrickSound.get()) {
      special->setVolume(0);
      if (auto* tweens = world().findService<engine::TweensB>())
        tweens->to<float>(
            *special, [special] { return special->volume(); }, [special](float v) { special->setVolume(v); }, 1.0f,
            kVoiceFadeSeconds);
      else
        special->setVolume(1);
    }
    specialBrickDESound->play();
  }
}

engine::Routine Brick::DestroyAlertLater() {
  co_await engine::WaitSeconds{kAlertSeconds};
  if (auto* a = alert.get()) world().destroy(*a);
}

// --- every step --------------------------------------------------------------------------------

float Brick::UnitsPerPixel() const {
  const engine::Camera* c = cam.get();
  return c ? CameraUtils::UnitsPerPixel(*c) : 0.0f;
}

engine::Vec2 Brick::TakeDrag() {
  const auto* input = world().findService<engine::Input>();
  if (!input) return {};
  const int64_t frame = world().clock().frameCount;
  engine::Vec2 drag = pendingDrag_;
  pendingDrag_ = {};
  if (dragFrame_ != frame) {
    drag += input->gestures().dragDelta();
    dragFrame_ = frame;
  }
  return drag;
}

void Brick::update() {
  // A frame without a physics step keeps its drag for the next step.
  if (displayCopy_ || isDown) return;
  const auto* input = world().findService<engine::Input>();
  // The stick's frame of steering goes to the next step (a game second of it is a second's drag).
  if (input) pendingDrag_ += StickDrag(*input, world().clock().deltaTime);
  const int64_t frame = world().clock().frameCount;
  if (dragFrame_ == frame) return;
  if (input) pendingDrag_ += input->gestures().dragDelta();
  dragFrame_ = frame;
}

void Brick::Steer(engine::Vec2 drag) { SteerBy(drag * UnitsPerPixel()); }

void Brick::SteerBy(engine::Vec2 move) {
  engine::Rigidbody2D* b = body.get();
  if (!b) return;
  const float u = UnitsPerPixel();
  const engine::Vec3 p = transform().position();
  float vertical = move.y;
  if (vertical >= 0) vertical = -speed;  // no downward drag: the steady sink; never up
  const float half = u * float(engine::Screen::width()) * 0.5f;
  const float x = std::clamp(p.x + move.x, -half, half);
  MoveBodyTo(*b, {x, p.y + vertical});
}

// A dropped brick is on its way: nothing more is taken until the next brick hangs.
bool Brick::Allows(BrickAction) const {
  return !displayCopy_ && !isDown && !dropping_ && canMove && body && isActiveAndEnabled();
}

void Brick::Take(BrickAction action) {
  switch (action) {
    case BrickAction::NudgeLeft: pendingNudge_ -= NudgeDistance(); break;
    case BrickAction::NudgeRight: pendingNudge_ += NudgeDistance(); break;
    case BrickAction::Drop:
      if (!dropping_) dropStep_ = 0;
      dropping_ = true;
      break;
    case BrickAction::CallBaby: break;  // the hero button's, not the brick's
  }
}

float Brick::NudgeDistance() const {
  const engine::SpriteRenderer* sprite = brickSprite.get();
  const float width = sprite ? 2 * sprite->bounds().extents.x : 1.0f;
  return width / 4;
}

engine::Vec2 Brick::TakeActionMove() {
  engine::Vec2 move{};
  move.x = std::clamp(pendingNudge_, -kNudgeStep, kNudgeStep);
  pendingNudge_ -= move.x;
  if (dropping_) {
    dropStep_ = dropStep_ <= 0 ? kDropFirstStep : std::min(dropStep_ + kDropGainPerStep, kDropFastestStep);
    float step = dropStep_;
    // The fall ends as the steady sink just above what is below, so the brick sets down on the
    // tower rather than striking it.
    if (engine::Rigidbody2D* b = body.get())
      if (auto below = b->cast({0, -1}, step + kDropSettleHeight))
        step = std::min(step, std::max(STEP, below->distance - kDropSettleHeight));
    move.y = -step;
  }
  return move;
}

void Brick::MoveBodyTo(engine::Rigidbody2D& b, engine::Vec2 to) {
  // A step moves a body only so far, and a fast swipe goes farther: the part beyond that is
  // taken at once, up to whatever stands in the way, and the last stretch as the step's move,
  // so that a tower in the way still stops the brick by a contact.
  const engine::Vec2 from = transform().position().xy();
  const engine::Vec2 move = to - from;
  const float length = move.length();
  if (length > engine::Rigidbody2D::kMaxStepTranslation) {
    b.setPosition(from);  // the cast sweeps from where the body is: a transform moved since goes first
    float ahead = length - engine::Rigidbody2D::kMaxStepTranslation;
    if (auto hit = b.cast(move, ahead)) ahead = std::max(0.0f, hit->distance - kCastSkin);
    b.setPosition(from + move * (ahead / length));
  }
  b.movePosition(to);
}

void Brick::PlaceShadow(engine::Vec3 position) {
  engine::GameObject* s = shadow.get();
  if (!s) return;
  engine::Vec3 half{0.5f, 0.5f, 0};
  if (auto* sprite = brickSprite.get()) half = sprite->bounds().extents;
  s->transform().setPosition({position.x, position.y - half.y + 0.2f, 1});
  // A column as wide as the brick reaching 100 units down.
  s->transform().setLocalScale({2 * half.x, 100, 1});
}

void Brick::fixedUpdate() {
  if (displayCopy_ || !canMove) return;
  engine::Rigidbody2D* b = body.get();
  engine::Camera* c = cam.get();
  const engine::Vec3 p = transform().position();
  const float bottom = c ? c->transform().position().y - c->orthographicSize : -std::numeric_limits<float>::infinity();

  // A brick knocked off a tall tower would take long to reach the fall zone.
  if (b && p.y < bottom - kRecoveryMargin && b->velocity().y < kFastFall) b->setPosition({p.x, kRecoveryY});

  if (!isDown) {
    // Without dragging the finger's moves are taken and left: taps steer instead.
    engine::Vec2 drag = TakeDrag();
    if (DeviceSettings::Of(world()).playWithoutDragging()) drag = {};
    SteerBy(drag * UnitsPerPixel() + TakeActionMove());
  }
  if (!isDown) PlaceShadow(p);

  if (auto* r = rope.get(); r && r->activeSelf() && !isDown && p.y <= bottom) OnCollision(nullptr);

  if (transform().position().y < kLostY) DestroyBrick();
}

// --- landing -----------------------------------------------------------------------------------

void Brick::onCollisionEnter2D(const engine::Collision2D& collision) {
  if (displayCopy_ || !isActiveAndEnabled()) return;
  OnCollision(&collision);
}

void Brick::OnCollision(const engine::Collision2D* collision) {
  if (collision && collision->gameObject && collision->gameObject->compareTag(kFurnitureTag)) return;
  engine::Rigidbody2D* b = body.get();
  if (!b) return;

  b->setGravityScale(oldGravityScale);

  if (!isDown && !skeletonAnimations.empty()) {
    for (auto& ref : skeletonAnimations) {
      if (auto* s = ref.get()) {
        s->setToSetupPose();
        s->timeScale = 1;
        s->addAnimation(0, "appear", false);
        s->addAnimation(0, "default", true);
      }
    }
    if (!idleStarted_) {
      idleStarted_ = true;
      startRoutine(IdleAnimation());
    }
  }

  speed = 0;
  if (auto* p = particles.get()) p->stop();
  if (auto* r = rope.get()) r->setActive(false);

  for (auto& fx : CollisionParticlesFX)
    if (auto* f = fx.get()) f->gameObject().setActive(true);

  if (collision) {
    const double now = world().clock().time;
    const auto& dirt = CollisionParticlesDirt();
    if (now - _lastCollision > kDirtInterval) {
      _lastCollision = now;
      for (const engine::ContactPoint2D& contact : collision->contacts()) {
        if (std::fabs(contact.normal.x) >= 0.5f || dirt.empty()) continue;  // side contacts raise none
        const std::string& path = dirt[size_t(world().random().range(0, int(dirt.size())))];
        if (engine::GameObject* puff = world().templates().create(path))
          puff->transform().setPosition({contact.point.x, contact.point.y, 0});
      }
    }
  }

  if (auto* s = specialBrickSound.get(); s && s->isPlaying()) s->stop();
  if (auto* s = colliderSound.get(); s && !s->isPlaying() && !isDown) s->play();
  if (auto* a = alert.get()) world().destroy(*a);
  isDown = true;
  pendingNudge_ = 0;
  dropping_ = false;
  // Down, the per-step behaviour only watches a moving body (knocked off, or falling away).
  setRestsWithBody(true);
}

void Brick::DestroyBrick() {
  OnCollision(nullptr);
  world().destroy(gameObject());
}

void Brick::Freeze(bool showIce) {
  if (auto* i = ice.get()) i->setActive(showIce);
  isFrozen = true;
  if (isDown) {
    if (auto* b = body.get()) {
      b->setIsKinematic(true);
      b->setVelocity({0, 0});
      b->setAngularVelocity(0);
    }
  }
}

engine::Routine Brick::IdleAnimation() {
  for (;;) {
    co_await engine::WaitSeconds{double(world().random().rangeInclusive(1, 4))};
    const int r = world().random().rangeInclusive(0, 99);
    for (auto& ref : skeletonAnimations) {
      // A beat still waiting for the resting loop to end is not queued again: the loop (3 s)
      // outlasts the wait, so a brick standing for long would pile up beats without end.
      if (auto* s = ref.get(); s && s->queuedCount(0) == 0) {
        s->setToSetupPose();
        s->addAnimation(0, r < SPECIAL_ANIMATION_PROBABILITY ? "special" : "idle", false);
        s->addAnimation(0, "default", true);
      }
    }
  }
}

// --- destruction -------------------------------------------------------------------------------

void Brick::onDestroy() { OnBrickDestroy(); }

void Brick::OnBrickDestroy() {
  skeletonAnimations.clear();
  // The next brick to be created reloads the shared list; until then no brick raises dirt.
  CollisionParticlesDirt().clear();
  CollisionParticlesFX.clear();
  specialBrickSound.reset();
  specialBrickDESound.reset();
  colliderSound.reset();
  alert.reset();
  brickSprite.reset();
  shadow.reset();
  ice.reset();
  rope.reset();
}

}  // namespace game
