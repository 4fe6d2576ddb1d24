/*
 * Converts the screen's safe area from pixels into anchor fractions for the RectTransform on the
 * same object, and skips the work while neither the area nor the orientation has changed.
 */
#include "screens/ui_safe_area.hpp"

#include "engine/render/canvas.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

void UISafeArea::awake() {
  panel = gameObject().getComponent<engine::RectTransform>();
  Refresh();
}

void UISafeArea::Refresh() {
  const engine::Rect r = engine::Screen::safeArea();
  const auto orientation = engine::Screen::orientation();
  // applied_ lets the first call through even when the safe area equals the zero default of
  // lastSafeArea.
  if (applied_ && r.x == lastSafeArea.x && r.y == lastSafeArea.y && r.w == lastSafeArea.w && r.h == lastSafeArea.h &&
      orientation == lastOrientation)
    return;
  ApplySafeArea(r);
}

void UISafeArea::ApplySafeArea(engine::Rect r) {
  applied_ = true;
  lastSafeArea = r;
  lastOrientation = engine::Screen::orientation();
  if (!panel) return;
  const float W = float(engine::Screen::width());
  const float H = float(engine::Screen::height());
  if (W <= 0 || H <= 0) return;
  // The safe area is measured up from the bottom; canvas anchors run down from the top.
  panel->anchorMin = {r.x / W, 1 - (r.y + r.h) / H};
  // On a 1000 by 2000 screen with r.y 100 and r.h 1800, the anchors run from 0.05 to 0.95.
  panel->anchorMax = {(r.x + r.w) / W, 1 - r.y / H};
  panel->size = {0, 0};
}

}  // namespace game
