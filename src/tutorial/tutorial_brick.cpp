#include "tutorial/tutorial_brick.hpp"

#include <algorithm>
#include <limits>

#include "data/device_settings.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
constexpr float kFastFall = -15;      // world units per second: a brick falling off the tower
constexpr float kRecoveryMargin = 3;  // world units below the view's bottom edge
constexpr float kLostY = -200;        // world units: far below everything
constexpr float kShadowLength = 100;  // world units the drop shadow reaches down
}  // namespace

void TutorialBrick::Init() {
  Brick::Init();
  tutorialState = WELCOME;
}

engine::Vec2 TutorialBrick::StepFor(std::string_view state, float y, engine::Vec2 drag, float speed) {
  const float left = drag.x < 0 ? drag.x : 0;
  const float right = drag.x > 0 ? drag.x : 0;
  const float down = drag.y < 0 ? drag.y : -speed;
  auto holdAbove = [&](float holdY) { return y < holdY ? 0.0f : -speed; };
  if (state == WELCOME) return {0, holdAbove(WELCOME_HOLD_Y)};
  if (state == SWIPE_LEFT) return {left, holdAbove(LEFT_HOLD_Y)};
  if (state == SWIPE_RIGHT) return {right, holdAbove(RIGHT_HOLD_Y)};
  if (state == SWIPE_DOWN) return {0, down};
  return {drag.x, down};
}

bool TutorialBrick::Allows(BrickAction action) const {
  if (!Brick::Allows(action)) return false;
  if (tutorialState == WELCOME) return false;
  if (tutorialState == SWIPE_LEFT) return action == BrickAction::NudgeLeft;
  if (tutorialState == SWIPE_RIGHT) return action == BrickAction::NudgeRight;
  if (tutorialState == SWIPE_DOWN) return action == BrickAction::Drop;
  return true;
}

void TutorialBrick::PlaceShadowAt(engine::Vec3 position) {
  engine::GameObject* s = shadow.get();
  if (!s) return;
  s->transform().setPosition({position.x, position.y, 1});
  if (auto* sprite = brickSprite.get())
    s->transform().setLocalScale({2 * sprite->bounds().extents.x, kShadowLength, 1});
}

void TutorialBrick::fixedUpdate() {
  if (displayCopy_) return;
  engine::Rigidbody2D* b = body.get();
  engine::Camera* c = cam.get();
  engine::Vec3 p = transform().position();
  const float bottom = c ? c->transform().position().y - c->orthographicSize : -std::numeric_limits<float>::infinity();

  // Knocked off the tower and falling fast: back into view at the ground, not into the fall zone.
  if (b && p.y < bottom - kRecoveryMargin && b->velocity().y < kFastFall) b->setPosition({p.x, RECOVERY_Y});

  // The drag is taken every step, so a drag the step ignores is not saved up for a later one;
  // without dragging it is taken and left, and the nudges and the drop move the brick instead.
  engine::Vec2 drag = TakeDrag() * UnitsPerPixel();
  if (DeviceSettings::Of(world()).playWithoutDragging()) drag = {};
  drag += TakeActionMove();
  if (!isDown && b) {
    if (tutorialState == WELCOME && (p.x != 0 || p.z != 0)) {
      p.x = 0;
      p.z = 0;
      transform().setPosition(p);
      b->setPosition({0, p.y});
    }
    PlaceShadowAt(p);
    const engine::Vec2 step = StepFor(tutorialState, p.y, drag, speed);
    const float half = UnitsPerPixel() * float(engine::Screen::width()) * 0.5f;
    MoveBodyTo(*b, {std::clamp(p.x + step.x, -half, half), p.y + step.y});
  }

  if (auto* r = rope.get(); r && r->activeSelf() && !isDown && p.y <= bottom) OnCollision(nullptr);

  if (transform().position().y < kLostY) DestroyBrick();
}

}  // namespace game
