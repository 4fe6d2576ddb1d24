/*
 * Subscribes to the finger gestures only while enabled and turns them into brush movement and
 * scratch sound. A press places the brush at once, each drag starts a very short tween towards the
 * finger, and lifting the finger pauses the sound. The connections made in onEnable are dropped in
 * onDisable, so a disabled controller gets no gestures.
 */
#include "rewards/brush_controller.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void BrushController::onEnable() {
  if (auto* input = world().findService<engine::Input>()) {
    engine::Gestures& g = input->gestures();
    down_ = g.onFingerDown([this](const engine::Finger& f) { OnFingerDown(f); });
    drag_ = g.onDrag([this](const engine::Finger& f) { OnFingerDrag(f); });
    up_ = g.onFingerUp([this](const engine::Finger&) { OnFingerUp(); });
  }
  if (brush) brush->setActive(true);
  // The sprite stays hidden until the first press, so it does not show at a place nobody touched.
  if (brushSprite) brushSprite->setActive(false);
}

void BrushController::onDisable() {
  if (engine::GameObject* b = brush.get()) {
    // The tween goes first, or it would move the brush away from the origin again.
    if (auto* tweens = world().findService<engine::TweensB>()) tweens->kill(b->transform());
    b->transform().setPosition({0, 0, 0});
    b->setActive(false);
  }
  down_.disconnect();
  drag_.disconnect();
  up_.disconnect();
  if (scratchSound) scratchSound->stop();
}

engine::Vec3 BrushController::WorldPoint(const engine::Finger& finger) const {
  if (!cam) return {};
  return cam->screenToWorldPoint({finger.position.x, finger.position.y, kDepth});
}

void BrushController::OnFingerDown(const engine::Finger& finger) {
  if (engine::GameObject* b = brush.get()) {
    // Stops a move left from an earlier drag, which would otherwise pull the brush back from the
    // new press.
    world().service<engine::TweensB>().kill(b->transform());
    b->transform().setPosition(WorldPoint(finger));
  }
  if (brushSprite) brushSprite->setActive(true);
}

void BrushController::OnFingerDrag(const engine::Finger& finger) {
  // Drag events keep coming, so the sound is started only when it is not already running.
  if (engine::AudioSource* sound = scratchSound.get(); sound && !sound->isPlaying()) sound->play();
  if (engine::GameObject* b = brush.get()) {
    engine::TweensB& tweens = world().service<engine::TweensB>();
    tweens.kill(b->transform(), true);  // the last move lands first: a fast finger skips nothing
    tweens.move(b->transform(), WorldPoint(finger), kMoveSeconds);
  }
}

void BrushController::OnFingerUp() {
  if (scratchSound) scratchSound->pause();
}

}  // namespace game
