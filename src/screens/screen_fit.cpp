/*
 * Places and scales objects from the screen size, the safe area and the main camera's zoom. The
 * parts work independently: one computes a point on request, two adjust once at start, and one
 * rescales every frame.
 */
#include "screens/screen_fit.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace Marrowby::Quell {

// The side margin is a share of the safe height, not of the width. With a 1080 by 1920 screen, a
// safe height of 1800 and both shares 0.1, TopLeft gives (180, 1608) and TopRight (900, 1608).
engine::Vec3 FixedScreenPosition::ScreenPoint() const {
  const float S = engine::Screen::safeArea().h;
  const float W = float(engine::Screen::width());
  const float d = percentageScreenHeight * float(engine::Screen::height());
  const float pW = percentageScreenWidth;
  const float pH = percentageScreenHeight;
  switch (anchor) {
    case Anchor::TopLeft: return {S * pW, S - d, 0};
    case Anchor::TopRight: return {W - S * pW, S - d, 0};
    case Anchor::BottomRight: return {W - d - pW, pH + d, 0};
    case Anchor::BottomLeft: return {S * pW, d, 0};
  }
  return {};
}

// Recomputes the point on each call, so screen changes are picked up. For a screen height of 1920,
// a point 1608 up becomes 312 down before the camera converts it. With no camera, the pixel values
// are returned unconverted.
engine::Vec3 FixedScreenPosition::UpdatePosition() {
  screenPoint_ = ScreenPoint();
  engine::Camera* camera = targetCamera ? targetCamera.get() : engine::Camera::main(world());
  const float z = transform().position().z;
  if (!camera) return {screenPoint_.x, screenPoint_.y, z};
  // The point is measured up from the bottom edge; the camera's screen runs down from the top.
  const float screenHeight = float(engine::Screen::height());
  const engine::Vec3 onScreen{screenPoint_.x, screenHeight - screenPoint_.y, 0};
  const engine::Vec3 world = camera->screenToWorldPoint(onScreen);
  return {world.x, world.y, z};
}

}  // namespace Marrowby::Quell

namespace game {

void ScalebasedonPhone::start() {
  const float screenHeight = float(engine::Screen::height());
  const float safeHeight = engine::Screen::safeArea().h;
  engine::log::info(std::to_string(int(screenHeight)) + " VS " + std::to_string(int(safeHeight)));
  // Leaves the scale alone when there is nothing to correct, and keeps a zero height out of the
  // division below.
  if (safeHeight == screenHeight || safeHeight <= 0) return;
  engine::Camera* camera = engine::Camera::main(world());
  const float size = camera ? camera->orthographicSize : 13;
  // With an orthographic size of 13, a screen height of 2400 and a safe height of 2000, this is
  // 1.3 × 1.2 = 1.56. It multiplies the existing y scale, so running it twice would stretch twice.
  yModefier = (2 * size / 20) * (screenHeight / safeHeight);
  engine::Vec3 s = transform().localScale();
  transform().setLocalScale({s.x, s.y * yModefier, s.z});
  screanHight = screenHeight;
}

// A size of 13 gives InitialScale itself, 6.5 gives half. All three axes are overwritten each
// frame, so a scale set elsewhere on this object does not last.
void ResizeManager::update() {
  engine::Camera* camera = engine::Camera::main(world());
  if (!camera) return;
  const float s = InitialScale * (camera->orthographicSize / 13);
  transform().setLocalScale({s, s, s});
}

// Runs once, so later movement of the other object is not followed; this object's own z is kept.
void UpdatePosition::start() {
  if (!position) return;
  const engine::Vec3 at = position->transform().position();
  const float z = transform().position().z;
  transform().setPosition({at.x + XDistance, at.y + yDistance, z});
}

}  // namespace game
