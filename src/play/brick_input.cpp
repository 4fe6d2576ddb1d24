#include "play/brick_input.hpp"

#include <cmath>

#include "data/device_settings.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "play/brick.hpp"
#include "play/brick_actions.hpp"

namespace game {

void BrickInput::update() {
  const auto* input = world().findService<engine::Input>();
  if (!input) return;
  BrickActions& actions = BrickActions::Of(world());
  if (input->keyDown(engine::Key::Left)) actions.nudgeLeft();
  if (input->keyDown(engine::Key::Right)) actions.nudgeRight();
  if (input->keyDown(engine::Key::Down)) actions.drop();
  if (input->keyDown(engine::Key::Space) || input->keyDown(engine::Key::Enter)) actions.switchPress();
  // A game controller: its cross as the arrows, A as the switch (which drops while the device
  // plays with dragging); its stick steers as a slow drag (Brick, StickDrag).
  if (input->padButtonDown(engine::PadButton::DpadLeft)) actions.nudgeLeft();
  if (input->padButtonDown(engine::PadButton::DpadRight)) actions.nudgeRight();
  if (input->padButtonDown(engine::PadButton::DpadDown)) actions.drop();
  if (input->padButtonDown(engine::PadButton::A)) actions.switchPress();

  if (!DeviceSettings::Of(world()).playWithoutDragging()) return;
  for (const engine::Finger& finger : input->gestures().fingersDownThisFrame()) Tap(finger.position);
}

void BrickInput::Tap(engine::Vec2 canvas) {
  if (canvas.y < topBandPixels) return;
  BrickActions& actions = BrickActions::Of(world());
  actions.tapped();
  const Brick* brick = actions.brick.get();
  const engine::Camera* camera = cam ? cam.get() : engine::Camera::main(world());
  if (!brick || !camera) return;
  // A brick that takes no drop now (the tutorial's sideways steps) takes the tap as a nudge.
  if (OnBrickOrShadow(*brick, *camera, canvas) && actions.drop()) return;
  if (canvas.x < float(engine::Screen::width()) / 2) actions.nudgeLeft();
  else
    actions.nudgeRight();
}

bool BrickInput::OnBrickOrShadow(const Brick& brick, const engine::Camera& camera, engine::Vec2 canvas) const {
  const engine::Vec3 at = camera.screenToWorldPoint({canvas.x, canvas.y, 0});
  const engine::Vec3 centre = brick.transform().position();
  engine::Vec3 half{0.5f, 0.5f, 0};
  if (const engine::SpriteRenderer* sprite = brick.brickSprite.get()) half = sprite->bounds().extents;
  const bool besideColumn = std::fabs(at.x - centre.x) > half.x + tapMargin;
  const bool aboveBrick = at.y > centre.y + half.y + tapMargin;
  return !besideColumn && !aboveBrick;
}

}  // namespace game
