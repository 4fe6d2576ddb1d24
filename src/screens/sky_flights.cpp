/*
 * Flies a randomly chosen decoration across or down the view. Enabling a flyer picks and sizes the
 * picture while it is hidden; after the delay a routine places it, shows it and hands the movement
 * to a tween. When the tween completes, animationEnd is raised and the flyer switches itself off,
 * ready to be enabled again for another draw. Disabling it earlier kills the tweens on its
 * transform.
 */
#include "screens/sky_flights.hpp"

#include "app/game_event.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

namespace {

constexpr float kRestHalfHeight = 13;  // the play camera's half-height at rest

const SkyDecoration* choose(engine::World& world, const std::vector<SkyDecoration>& decorations) {
  if (decorations.empty()) return nullptr;
  // The result points into the caller's vector, so the decorations must not be resized or replaced
  // while a flight still uses it.
  return &decorations[size_t(world.random().range(0, int(decorations.size())))];
}

/// Hides the sprite, puts the decoration's picture on it and sizes it; the view's half-height.
float dress(engine::World& world, const engine::Ref<engine::SpriteRenderer>& sprite, const SkyDecoration& d) {
  engine::Camera* camera = engine::Camera::main(world);
  const float halfHeight = camera ? camera->orthographicSize : kRestHalfHeight;
  if (!sprite) return halfHeight;
  // The sprite stays hidden until the delay is over, and the flip left by an earlier flight is
  // cleared.
  sprite->setEnabled(false);
  sprite->flipX = false;
  sprite->setSprite(d.decorationSprite);
  const float s = FlyerScale(d.scaleRatio, halfHeight);
  sprite->transform().setLocalScale({s, s, 1});
  return halfHeight;
}

void finish(engine::Component& flyer, const std::shared_ptr<GameEvent>& animationEnd) {
  // Listeners are told while the flyer is still active.
  if (animationEnd) animationEnd->Raise();
  flyer.gameObject().setActive(false);
}

}  // namespace

float FlyerScale(float scaleRatio, float halfHeight) {
  // A 1080 by 1920 screen has an aspect of 0.5625; with ratio 1 and a half-height of 26, twice the
  // resting one, the scale is 1.125.
  const float aspect = float(engine::Screen::width()) / float(engine::Screen::height());
  return aspect * scaleRatio * (halfHeight / kRestHalfHeight);
}

// --- straight flight -----------------------------------------------------------------------------

void LinerAnimation::onEnable() {
  chosen = choose(world(), decorations);
  if (!chosen) {
    gameObject().setActive(false);
    return;
  }
  dress(world(), sprite, *chosen);
  startRoutine(fly());
}

void LinerAnimation::onDisable() {
  if (auto* tweens = world().findService<engine::TweensB>()) tweens->kill(transform());
}

engine::Routine LinerAnimation::fly() {
  co_await engine::WaitSeconds{delay};
  if (sprite) {
    sprite->setEnabled(true);
    sprite->flipX = !chosen->moveOnY;  // the pictures face right; this flight goes left
  }
  engine::Camera* camera = engine::Camera::main(world());
  // Without a camera the view is taken as x from -7.3 to 7.3 and y from 0 to 26.
  const engine::Rect v = camera ? camera->worldView() : engine::Rect{-7.3f, 0, 14.6f, 26};
  const float left = v.x, right = v.x + v.w, bottom = v.y, top = v.y + v.h;
  const float z = transform().position().z;
  if (!chosen->moveOnY) {
    // With that fallback view, y lies between 5 and 21 and the flight runs from x 17.3 to -17.3,
    // starting and ending 10 units outside the view.
    const float y = world().random().range(bottom + 5, top - 5);
    startPoint = {right + 10, y, z};
    targetPoint = {left - 10, y, z};
  } else {
    // A fall starts at the top edge and ends 5 units below the bottom one: from y 26 to -5 in the
    // fallback view.
    const float x = world().random().range(left + 5, right - 5);
    startPoint = {x, top, z};
    targetPoint = {x, bottom - 5, z};
  }
  transform().setPosition(startPoint);
  auto* tweens = world().findService<engine::TweensB>();
  if (!tweens) co_return;
  engine::Ref<LinerAnimation> self(this);
  // The value called speed is the flight's duration, so a larger one flies more slowly. The Ref
  // keeps the completion from touching a flyer that no longer exists.
  tweens->move(transform(), targetPoint, chosen->speed).setEase(engine::Ease::Linear).onComplete([self] {
    if (self) finish(*self, self->animationEnd);
  });
}

// --- path flight ---------------------------------------------------------------------------------

void PathAnimation::onEnable() {
  chosen = choose(world(), decorations);
  if (!chosen) {
    gameObject().setActive(false);
    return;
  }
  // The decoration's mode replaces whatever was set on the component.
  pathMode = chosen->pathMode;
  dress(world(), sprite, *chosen);
  startRoutine(fly());
}

void PathAnimation::onDisable() {
  if (auto* tweens = world().findService<engine::TweensB>()) tweens->kill(transform());
}

engine::Routine PathAnimation::fly() {
  co_await engine::WaitSeconds{delay};
  engine::Camera* camera = engine::Camera::main(world());
  if (!camera) {
    // The path's heights need a camera to convert them, so without one the flight ends at once,
    // still raising its event.
    finish(*this, animationEnd);
    co_return;
  }
  const engine::Rect v = camera->worldView();
  const float z = transform().position().z;
  // Turns a share of the view's height into a world y: in a view from 0 to 26, 0.3 becomes 7.8 and
  // 0.6 becomes 15.6.
  auto heightAt = [&](float viewportY) { return camera->viewportToWorldPoint({0, viewportY, 0}).y; };
  engine::Random& random = world().random();
  const float startY = random.range(heightAt(chosen->minimumYValues[0]), heightAt(chosen->minimumYValues[1]));
  const float endY = random.range(heightAt(chosen->maximumYValuesRatio[0]), heightAt(chosen->maximumYValuesRatio[1]));
  points = {{v.x + initialOffset.x, startY + initialOffset.y, z},
            {v.x + v.w + targetOffset.x, endY + targetOffset.y, z}};
  // Only decorations with moveOnY can be mirrored, about half the time.
  const bool mirrored = chosen->moveOnY && random.value() > 0.5f;
  if (mirrored)
    for (auto& p : points) p.x = -p.x;
  transform().setPosition(points.front());
  if (sprite) {
    sprite->setEnabled(true);
    sprite->flipX = mirrored;  // flying right to left: the picture looks that way
  }
  auto* tweens = world().findService<engine::TweensB>();
  if (!tweens) co_return;
  engine::PathOptions options;
  options.type = engine::PathType::Linear;
  options.resolution = 10;
  options.lookAhead = 0.001f;
  // Turning along a mirrored path would stand the picture on its head; it flies level instead.
  options.orientToPath = pathMode != PathMode::Ignore && !mirrored;
  engine::Ref<PathAnimation> self(this);
  tweens->path(transform(), points, chosen->speed, options).setEase(easeType).onComplete([self] {
    if (self) finish(*self, self->animationEnd);
  });
}

}  // namespace game
