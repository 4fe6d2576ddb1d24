/*
 * Runs the cycle of the tower: make a brick, wait until it is down, measure the tower, report the
 * landing, make the next. fixedUpdate drives this while isDispensing is set, and the run-state
 * methods start, stop and clear it. `brick` is the one being steered, `bricks` keeps the order of
 * creation for the spacing and boundary rules, and bricksContainer owns the objects that a restart
 * destroys. The injected services may be absent, so each use checks for null.
 */
#include "play/dispenser_view.hpp"

#include <cmath>

#include "data/config_service.hpp"
#include "data/counter.hpp"
#include "data/game_model.hpp"
#include "data/singleton.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/core/log.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "play/brick.hpp"
#include "play/brick_actions.hpp"
#include "data/brick_kind.hpp"

namespace game {

namespace {
constexpr float kSpawnSpread = 2;        // world units either side of the dispenser
constexpr float kNormalHalfHeight = 13;  // the play camera's view at rest
constexpr float kVillainAim = 2.2f;      // world units below the tower top
constexpr float kNotFallingFast = -15;   // world units per second
constexpr float kTweenSeconds = 0.1f;
constexpr int kImmediateAbove = 30;  // heights above this move the dispenser at once
constexpr float kFreezeCastDistance = 5;
constexpr size_t kBoundaryMinBricks = 10;
constexpr size_t kBoundaryWindow = 8;

bool exists(const engine::Ref<Brick>& b) { return b.get() != nullptr; }
}  // namespace

// Kept before the dispenser climbs with the tower, because both kinds of start return to it.
void DispenserView::onAwake() { startPosition = transform().position(); }

void DispenserView::inject(fw::Injector& in) {
  model_ = in.find<GameModel>();
  user_ = in.find<UserState>();
  config_ = in.find<ConfigService>();
  storage_ = in.find<StorageService>();
}

// --- run states --------------------------------------------------------------------------------

void DispenserView::StartDispensing() {
  isDispensing = true;
  transform().setPosition(startPosition);
}

void DispenserView::OnReload() {
  DestroyAllBricks();
  transform().setPosition(startPosition);
  // No brick is made here: once the old one is gone, the next physics step finds no current brick
  // and creates one.
  isDispensing = true;
}

void DispenserView::OnEndGame() {
  DestroyAllBricks();
  gameObject().setActive(false);
}

void DispenserView::onDisable() {
  // Switching the object off by any route stops the cycle and clears the tower, not just
  // OnEndGame.
  isDispensing = false;
  DestroyAllBricks();
}

void DispenserView::DestroyAllBricks() {
  engine::GameObject* container = bricksContainer.get();
  if (!container) return;
  for (engine::Transform* child : container->transform().children()) world().destroy(child->gameObject());
}

void DispenserView::OnGameOver() {
  isDispensing = false;
  // FreezeAll passes over bricks that are not down, so the hanging one is hidden here instead; the
  // standing tower is then frozen without ice.
  bricks.forEachExisting([](Brick& b) {
    if (!b.isDown) b.gameObject().setActive(false);
  });
  if (auto* s = shadow.get()) s->setActive(false);
  FreezeAll(false);
}

// --- main loop ---------------------------------------------------------------------------------

void DispenserView::fixedUpdate() {
  if (!isDispensing) return;
  if (!exists(brick)) CreateBrick();
  Brick* current = brick.get();
  if (!current || !current->isDown) return;

  // Measured before the next brick exists, since the downward cast could meet a new hanging brick
  // and take it for the tower's top.
  const float highest = GetHighestPoint();
  if (auto* glow = tempEffect.get()) world().destroy(*glow);
  tempEffect.reset();

  if (model_) {
    model_->brickCount = countUp(model_->brickCount);
    model_->heroMeterCount = countUp(model_->heroMeterCount);
  }

  if (current->kind.isStinky) {
    GetTowerBoundries();
    engine::GameObject* container = bricksContainer.get();
    if (container && container->transform().childCount() > 0) {
      // The newest child is the brick that has just landed, as its successor is not made until the
      // end of this step. With the top at 10 the villain is sent to y 7.8.
      const engine::Transform& last = container->transform().child(container->transform().childCount() - 1);
      dispatcher().dispatch(TrashCanIsHere, engine::Vec2{last.position().x, highest - kVillainAim});
    }
  }
  if (current->isFrozen) FreezeOtherBricks();

  dispatcher().dispatch(UPDATE_SCORE_, engine::Vec2{highest, 0});
  dispatcher().dispatch(BRICK_DROPPED, static_cast<engine::Object*>(current));
  // Has to come last: it replaces `brick`, which FreezeOtherBricks still reads as the landed one.
  CreateBrick();
}

// --- spawning ----------------------------------------------------------------------------------

const BrickKind& DispenserView::KindOf(const std::string& id) const {
  // Static because a reference to it is returned and must outlive the call.
  static const BrickKind plain;
  const auto* kinds = world().findService<BrickKinds>();
  return kinds ? kinds->KindOf(id) : plain;
}

bool DispenserView::IsSpecialBrick(const std::string& id) const { return KindOf(id).special; }

bool DispenserView::CheckBrickDistances(const std::string& id) const {
  const int n = int(bricks.size());
  // With 20 bricks and a distance of 5, low is 15 and positions 19 to 16 are checked. A destroyed
  // brick still takes up its position, so the spacing counts bricks dispensed, not bricks
  // standing.
  const int low = std::max(n - MIN_SPECIAL_BRICK_DISTANCE, 0);
  const bool special = IsSpecialBrick(id);
  const bool tresor = KindOf(id).treasure;
  if (!special && !tresor) return true;
  // Newest first, down to low + 1: the oldest entry of the window (and position 0) is not looked at.
  for (int i = n - 1; i > low; --i) {
    const Brick* b = bricks.at(size_t(i));
    if (!b) continue;
    if (special && b->kind.special) return false;
    if (!special && tresor && b->kind.treasure) return false;
  }
  return true;
}

std::string DispenserView::DrawBrickId() {
  static UserState noProfile;
  const UserState& profile = user_ ? *user_ : noProfile;
  const int level = model_ ? model_->brickLevel : 1;
  std::string id;
  if (!config_) return id;
  // The spacing and session rules are only preferences: when the draws run out, the last id stands
  // even if it breaks them. Being servable is tested again after the loop and is binding.
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    id = config_->RandomBrick(level, profile);
    if (id.empty()) break;  // nothing to draw from: no redraw can help
    const bool spaced = CheckBrickDistances(id);
    const bool sessionsOk = config_->SessionsNeeded(id) <= profile.sessions;
    if (spaced && sessionsOk && ServableNow(id)) break;
  }
  // A tutorial brick outside the tutorial would hang at the dispenser: the fallback comes instead.
  if (!ServableNow(id)) id.clear();
  return id;
}

bool DispenserView::ServableNow(const std::string& id) const {
  // The tutorial brick only moves as the tutorial's steps let it: outside the tutorial it would
  // sink to its first holding height and wait there for ever.
  return !KindOf(id).tutorial || (user_ && user_->isFirstSessionGamePlay);
}

void DispenserView::CreateBrick() {
  showGlow = false;
  std::string id;
  // A won brick goes before a draw, and the fallback comes when both give nothing. Neither a
  // missing value nor an empty string counts as a win.
  if (user_ && user_->winningBrickId && !user_->winningBrickId->empty()) {
    id = *user_->winningBrickId;
    // Cleared and saved before the brick exists, so a restart does not hand it out twice.
    user_->winningBrickId = std::string();
    showGlow = true;
    if (storage_) storage_->Save(*user_);
    // A won tutorial brick outside the tutorial gives way to an ordinary draw, without the glow.
    if (!ServableNow(id)) {
      id.clear();
      showGlow = false;
    }
  }
  if (id.empty()) id = DrawBrickId();
  if (id.empty()) {
    // Logged once per view, as this can recur with every brick.
    if (!warnedNoBrick_) {
      engine::log::warning("no brick to dispense at brick level " + std::to_string(model_ ? model_->brickLevel : 1) +
                           ": dispensing " + fallbackBrickId);
      warnedNoBrick_ = true;
    }
    id = fallbackBrickId;
  }

  std::string path = "Bricks/" + id;
  if (!world().templates().has(path)) {
    // A brick that cannot be made (a won id an older game knew, say) must not leave the
    // dispenser empty for the rest of the run: the fallback brick comes instead.
    if (!warnedNoTemplate_) engine::log::error("no brick template at '" + path + "': dispensing " + fallbackBrickId);
    warnedNoTemplate_ = true;
    id = fallbackBrickId;
    path = "Bricks/" + id;
    if (!world().templates().has(path)) return;
  }
  engine::GameObject* object = world().templates().create(path, bricksContainer.get());
  Brick* created = object ? object->getComponent<Brick>() : nullptr;
  if (!created) {
    if (object) world().destroy(*object);
    return;
  }

  const engine::Vec3 p = transform().position();
  // From a dispenser at x 0 the brick starts anywhere between -2 and 2.
  object->transform().setPosition(
      {p.x + world().random().range(-kSpawnSpread, kSpawnSpread), p.y - SpawnDrop(*created), p.z});

  if (showGlow && !GlowParticle.empty()) {
    if (engine::GameObject* glow = world().templates().create(GlowParticle, object)) {
      glow->transform().setLocalPosition({0, 0, 0});
      tempEffect = glow;
    }
  }

  brick = created;
  BrickActions::Of(world()).brick = created;  // the keys, taps and the switch steer this one
  // The shadow may have been hidden by OnGameOver, so each new brick shows it again and takes it
  // over.
  if (auto* s = shadow.get()) {
    s->setActive(true);
    const engine::Vec3 b = object->transform().position();
    s->transform().setPosition({b.x, b.y, 1});
  }
  created->shadow = shadow;
  if (!created->cam) created->cam = gameCamera;
  bricks.add(created);
  // The id is the one finally used, fallback included, so the listener looks up the kind of the
  // brick that really hangs.
  dispatcher().dispatch(BRICK_CREATED, id);
}

float DispenserView::SpawnDrop(const Brick& made) const {
  if (spawnBelowTop <= 0) return 0;
  const float half = gameCamera ? gameCamera->orthographicSize : kNormalHalfHeight;
  const engine::SpriteRenderer* sprite = made.brickSprite.get();
  const float brickHalfHeight = sprite ? sprite->bounds().extents.y : 0;
  // The gap is given for a view half height of 13 and grows with the zoom, keeping its share of
  // the screen. With a gap of 3, a half height of 26 and a brick 2 high, the drop is 6 + 1 = 7,
  // which puts the brick's top edge 6 below the dispenser.
  return spawnBelowTop * half / kNormalHalfHeight + brickHalfHeight;
}

// --- measuring and moving ----------------------------------------------------------------------

float DispenserView::GetHighestPoint() {
  auto* physics = world().findService<engine::Physics2D>();
  if (!physics) return 0;
  const engine::Vec3 p = transform().position();
  // A box 20 wide is swept down from the dispenser, so its first hit is the highest brick point
  // below, wherever it lies across that width. An empty field counts as height 0.
  auto hit = physics->boxCast({p.x, p.y}, {20, 1}, 0, {0, -1}, engine::kInfiniteDistance, uint32_t(brickLayerMask));
  return hit ? hit->point.y : 0.0f;
}

void DispenserView::MoveDispenser(int height) {
  const float half = gameCamera ? gameCamera->orthographicSize : 13.0f;
  // With a half height of 13, height 7 gives 20, reached by a short tween; height 31 gives 44, set
  // at once and without the upward-only test below.
  const float target = half + float(height);
  engine::Vec3 p = transform().position();
  if (height > kImmediateAbove) {
    p.y = target;
    transform().setPosition(p);
    return;
  }
  if (p.y >= target) return;  // only ever up here
  if (auto* tweens = world().findService<engine::TweensB>()) {
    tweens->moveY(transform(), target, kTweenSeconds);
  } else {
    p.y = target;
    transform().setPosition(p);
  }
}

void DispenserView::GetTowerBoundries() {
  engine::Prefs& prefs = world().prefs();
  const size_t n = bricks.size();
  if (n < kBoundaryMinBricks) {
    prefs.setFloat("MinValue", 0);
    prefs.setFloat("maxXValue", float(n) - 1);
    return;
  }
  // Both limits start from 0, so the minimum is never positive and the maximum never negative:
  // bricks at -1.5, 0.4 and 2 give -1.5 and 2.
  minimamXValue = 0;
  maxXValue = 0;
  // Covers the newest eight positions: with 10 bricks, 9 down to 2. The unsigned index cannot run
  // below 0 because the early return guarantees more bricks than the window holds; keep
  // kBoundaryMinBricks above kBoundaryWindow.
  for (size_t i = n - 1; i + kBoundaryWindow >= n; --i) {
    const Brick* b = bricks.at(i);
    if (!b) continue;
    const float x = b->transform().position().x;
    if (x < minimamXValue) {
      minimamXValue = x;
      prefs.setFloat("MinValue", x);
    } else if (x > maxXValue) {
      maxXValue = x;
      prefs.setFloat("maxXValue", x);
    }
  }
}

// --- freezing ----------------------------------------------------------------------------------

void DispenserView::FreezeOtherBricks() {
  Brick* landed = brick.get();
  auto* physics = world().findService<engine::Physics2D>();
  if (!landed || !physics || !config_) return;
  const float radius = float(config_->GlobalSetting("freeze_area"));
  const engine::Vec3 p = landed->transform().position();
  // The landed brick lies inside its own circle, so it can get the ice as well.
  for (const engine::RaycastHit2D& hit :
       physics->circleCastAll({p.x, p.y}, radius, {0, 0}, kFreezeCastDistance, uint32_t(brickLayerMask))) {
    if (!hit.collider) continue;
    // Searches upwards because a collider may sit on a child of the brick's object.
    if (Brick* b = hit.collider->gameObject().getComponentInParent<Brick>()) b->Freeze(true);
  }
}

void DispenserView::FreezeAll(bool showIce) {
  bricks.forEachExisting([showIce](Brick& b) {
    if (!b.isDown) return;
    engine::Rigidbody2D* body = b.body.get();
    // The speed has to be read before Freeze, which stops a brick that is down. At -3 a brick is
    // frozen; at -15 or faster it is left to fall.
    if (body && body->velocity().y <= kNotFallingFast) return;  // tumbling off: keeps falling
    b.Freeze(showIce);
    // Made kinematic so that gravity and knocks no longer move the frozen tower.
    if (body) body->setIsKinematic(true);
  });
}

}  // namespace game
