/*
 * Converts points between world, viewport and screen space, and registers the camera with the
 * render service while it is enabled. The conversions start from the view rectangle, which follows
 * from the object's position, the orthographic size and the aspect. World and screen points
 * convert by way of the viewport, so the y flip lives in one pair of methods.
 */
#include "engine/render/camera.hpp"

#include "engine/render/render_service.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

float Camera::aspect() const {
  // Zero means no override; the target's shape then decides, with 1 for a target without height.
  if (aspect_ > 0) return aspect_;
  const int h = pixelHeight();
  return h > 0 ? float(pixelWidth()) / float(h) : 1.0f;
}

Rect Camera::worldView() const {
  const Vec3 p = transform().position();
  const float halfH = orthographicSize, halfW = orthographicSize * aspect();
  // With size 13 on a 720 × 1280 target the aspect is 0.5625, giving a view 14.625 wide and 26
  // high.
  return {p.x - halfW, p.y - halfH, 2 * halfW, 2 * halfH};
}

Vec3 Camera::worldToViewportPoint(Vec3 w) const {
  const Rect v = worldView();
  const float camZ = transform().position().z;
  return {(w.x - v.x) / v.w, (w.y - v.y) / v.h, w.z - camZ};
}

Vec3 Camera::viewportToWorldPoint(Vec3 vp) const {
  const Rect v = worldView();
  const float camZ = transform().position().z;
  return {v.x + vp.x * v.w, v.y + vp.y * v.h, camZ + vp.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 vp) const {
  // Flips y: on a 1280-pixel target, viewport 0.25 becomes 960.
  return {vp.x * float(pixelWidth()), (1 - vp.y) * float(pixelHeight()), vp.z};
}

Vec3 Camera::screenToViewportPoint(Vec3 s) const {
  const float w = float(pixelWidth()), h = float(pixelHeight());
  return {w > 0 ? s.x / w : 0, h > 0 ? 1 - s.y / h : 0, s.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 w) const { return viewportToScreenPoint(worldToViewportPoint(w)); }
Vec3 Camera::screenToWorldPoint(Vec3 s) const { return viewportToWorldPoint(screenToViewportPoint(s)); }

void Camera::render() {
  if (auto* s = world().findService<RenderService>()) s->renderCamera(*this);
}

Camera* Camera::main(const World& world) {
  // Declared out here because cams may point to it during the loop below.
  std::vector<Camera*> fallback;
  const std::vector<Camera*>* cams = nullptr;
  if (auto* s = world.findService<RenderService>()) {
    cams = &s->cameras();
  } else {
    fallback = world.findAll<Camera>();
    cams = &fallback;
  }
  Camera* first = nullptr;
  for (Camera* c : *cams) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject().compareTag(kMainTag)) return c;
    // Remembered only as a fallback, since a tagged camera may come later in the list.
    if (!first) first = c;
  }
  return first;
}

void Camera::onEnable() {
  if (auto* s = world().findService<RenderService>()) s->add(*this);
}
void Camera::onDisable() {
  if (auto* s = world().findService<RenderService>()) s->remove(*this);
}

}  // namespace engine
