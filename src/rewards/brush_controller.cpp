/*
 * Moves brushes over the scratch ticket for fingers and for a game controller, through one shared
 * list whose first entry is the scene's own brush. Finger events claim, move and release entries,
 * while update() lets the controller borrow the first entry when no finger holds it. An entry's
 * `down` flag marks it as taken, whoever took it, and the scratch sound pauses once no entry is
 * taken. onEnable must run first, as it fills the list and connects the finger events; onDisable
 * undoes both the connections and the multi-touch setting.
 */
#include "rewards/brush_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/templates.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void BrushController::onEnable() {
  if (auto* input = world().findService<engine::Input>()) {
    // Children rub with several fingers at once; each one uncovers the ticket.
    multiTouchBefore_ = input->multiTouchEnabled();
    input->setMultiTouchEnabled(true);
    engine::Gestures& g = input->gestures();
    down_ = g.onFingerDown([this](const engine::Finger& f) { OnFingerDown(f); });
    drag_ = g.onDrag([this](const engine::Finger& f) { OnFingerDrag(f); });
    up_ = g.onFingerUp([this](const engine::Finger& f) { OnFingerUp(f); });
  }
  // The list is rebuilt only when it is empty or `brush` has changed, so further brushes made
  // earlier are kept and used again after a disable and enable.
  if (brushes_.empty() || brushes_.front().brush.get() != brush.get()) brushes_.assign(1, {brush, brushSprite});
  for (FingerBrush& b : brushes_) {
    b.down = false;
    if (engine::GameObject* s = b.sprite.get()) s->setActive(false);
  }
  if (brush) brush->setActive(true);
}

void BrushController::update() {
  const auto* input = world().findService<engine::Input>();
  const engine::Vec2 lean = input ? input->stick() : engine::Vec2{};
  const bool held = input && input->padButton(engine::PadButton::A);
  if (!held && lean.x == 0 && lean.y == 0) {
    EndPadRub();
    return;
  }
  // The sweep's clock is never set back, so a new rub goes on from the phase where the last one
  // ended. Unscaled time keeps it moving whatever the time scale is.
  padRubSeconds_ += world().clock().unscaledDeltaTime;
  const double t = padRubSeconds_;
  // A held: a figure over the whole window, which leaves no part of it unrubbed for long.
  const engine::Vec2 sweep{float(std::sin(2 * engine::kPi * t / kSweepPeriodX)),
                           float(std::sin(2 * engine::kPi * t / kSweepPeriodY))};
  PadRub(held ? sweep : lean);
}

// The offset runs from -1 to 1 on each axis and is clamped, so the brush can't leave the window.
// At t = 0.325 s the sweep is about (1, 0.48), which lands on canvas pixel (535, 667).
void BrushController::PadRub(engine::Vec2 offset) {
  if (brushes_.empty()) return;
  FingerBrush& b = brushes_.front();
  if (b.down && !padRubbing_) return;  // a finger rubs with it
  engine::GameObject* o = b.brush.get();
  if (!o || !cam) return;
  const engine::Vec2 at{padRubCentre.x + padRubHalfSize.x * std::clamp(offset.x, -1.f, 1.f),
                        padRubCentre.y + padRubHalfSize.y * std::clamp(offset.y, -1.f, 1.f)};
  const engine::Vec3 point = cam->screenToWorldPoint({at.x, at.y, kDepth});
  engine::TweensB& tweens = world().service<engine::TweensB>();
  // The first step jumps to the point, so no stroke is drawn from where the brush last lay; later
  // steps glide. Marking the brush as down makes FreeBrush pass over it, so a finger landing
  // meanwhile needs another brush.
  if (!padRubbing_) {
    padRubbing_ = true;
    b.down = true;
    b.finger = kPadFinger;
    tweens.kill(o->transform());
    o->setActive(true);
    o->transform().setPosition(point);
    if (engine::GameObject* s = b.sprite.get()) s->setActive(true);
  } else {
    tweens.kill(o->transform(), true);
    tweens.move(o->transform(), point, kMoveSeconds);
  }
  if (engine::AudioSource* sound = scratchSound.get(); sound && !sound->isPlaying()) sound->play();
}

// Runs in every frame without controller input, so it returns at once unless a controller rub is
// under way. The brush stays visible where it stopped, and the sound goes on while a finger still
// rubs.
void BrushController::EndPadRub() {
  if (!padRubbing_) return;
  padRubbing_ = false;
  if (!brushes_.empty()) brushes_.front().down = false;
  const bool anyDown = std::any_of(brushes_.begin(), brushes_.end(), [](const FingerBrush& b) { return b.down; });
  if (!anyDown && scratchSound) scratchSound->pause();
}

void BrushController::onDisable() {
  padRubbing_ = false;
  auto* tweens = world().findService<engine::TweensB>();
  for (FingerBrush& b : brushes_) {
    b.down = false;
    engine::GameObject* o = b.brush.get();
    if (!o) continue;
    // Killed without completing: a move still running would otherwise pull the brush away from the
    // origin set next.
    if (tweens) tweens->kill(o->transform());
    o->transform().setPosition({0, 0, 0});
    o->setActive(false);
  }
  down_.disconnect();
  drag_.disconnect();
  up_.disconnect();
  if (auto* input = world().findService<engine::Input>()) input->setMultiTouchEnabled(multiTouchBefore_);
  if (scratchSound) scratchSound->stop();
}

engine::Vec3 BrushController::WorldPoint(const engine::Finger& finger) const {
  if (!cam) return {};
  return cam->screenToWorldPoint({finger.position.x, finger.position.y, kDepth});
}

// A finger is its number and the moment it landed: a lifted finger's number may come back in
// the very frame it lifts, with the new finger's landing reported before the old one's last
// move and lift.
BrushController::FingerBrush* BrushController::BrushOf(const engine::Finger& finger) {
  // The landing times can be compared exactly because `landed` is a plain copy of the finger's
  // downTime.
  for (FingerBrush& b : brushes_)
    if (b.down && b.finger == finger.id && b.landed == finger.downTime && b.brush) return &b;
  return nullptr;
}

// Free brushes are taken in list order, so `brush` goes first whenever it is free. Adding an entry
// may move the whole list in memory, so a returned pointer must not be kept beyond the current
// call.
BrushController::FingerBrush* BrushController::FreeBrush() {
  for (FingerBrush& b : brushes_)
    if (!b.down && b.brush) return &b;
  engine::GameObject* first = brush.get();
  if (brushTemplate.empty() || !first) return nullptr;
  engine::Transform* beside = first->transform().parent();
  engine::GameObject* made = world().templates().create(brushTemplate, beside ? &beside->gameObject() : nullptr);
  if (!made) return nullptr;
  const engine::GameObject* sprite = brushSprite.get();
  brushes_.push_back({made, sprite ? made->findChild(sprite->name()) : nullptr});
  return &brushes_.back();
}

void BrushController::OnFingerDown(const engine::Finger& finger) {
  // A finger reported down twice gets its own brush back instead of taking a second one.
  FingerBrush* b = BrushOf(finger);
  if (!b) b = FreeBrush();
  if (!b) return;
  b->finger = finger.id;
  b->landed = finger.downTime;
  b->down = true;
  if (engine::GameObject* o = b->brush.get()) {
    // Drops a move left over from the brush's previous finger, which would drag it back from the
    // new landing point.
    world().service<engine::TweensB>().kill(o->transform());
    o->setActive(true);
    o->transform().setPosition(WorldPoint(finger));
  }
  if (engine::GameObject* s = b->sprite.get()) s->setActive(true);
}

void BrushController::OnFingerDrag(const engine::Finger& finger) {
  if (engine::AudioSource* sound = scratchSound.get(); sound && !sound->isPlaying()) sound->play();
  FingerBrush* b = BrushOf(finger);
  if (engine::GameObject* o = b ? b->brush.get() : nullptr) {
    engine::TweensB& tweens = world().service<engine::TweensB>();
    tweens.kill(o->transform(), true);  // the last move lands first: a fast finger skips nothing
    tweens.move(o->transform(), WorldPoint(finger), kMoveSeconds);
  }
}

void BrushController::OnFingerUp(const engine::Finger& finger) {
  // The first brush stays where its finger lifted, its coin shown, free for the next finger; a
  // further one goes away with its finger, leaving no coins about the ticket.
  if (FingerBrush* b = BrushOf(finger)) {
    b->down = false;
    engine::GameObject* o = b->brush.get();
    // The first brush's last short move is left to finish; a further brush is hidden, so its move
    // is cut off.
    if (b != &brushes_.front() && o) {
      world().service<engine::TweensB>().kill(o->transform());
      o->setActive(false);
    }
  }
  const bool anyDown = std::any_of(brushes_.begin(), brushes_.end(), [](const FingerBrush& b) { return b.down; });
  if (!anyDown && scratchSound) scratchSound->pause();
}

}  // namespace game
