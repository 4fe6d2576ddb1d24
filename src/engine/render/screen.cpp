/*
 * Holds the process-wide screen state: logical size, safe area and requested orientation. The
 * setters write it and the getters derive their answers from it on each call.
 */
#include "engine/render/screen.hpp"

namespace engine {

namespace {
struct ScreenState {
  int width = 720, height = 1280;
  Rect safe{0, 0, 720, 1280};
  bool safeSet = false;
  int requested = -1;  // a ScreenOrientation, or -1: none asked for
};
ScreenState& state() {
  static ScreenState s;
  return s;
}
}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
Rect Screen::safeArea() {
  const ScreenState& s = state();
  // The fallback uses the current size, so it follows later calls to set.
  return s.safeSet ? s.safe : Rect{0, 0, float(s.width), float(s.height)};
}
ScreenOrientation Screen::orientation() {
  // A request wins over the actual shape; without one, a square screen counts as portrait.
  if (state().requested >= 0) return ScreenOrientation(state().requested);
  return state().width > state().height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}
void Screen::setOrientation(ScreenOrientation orientation) { state().requested = int(orientation); }
void Screen::set(int width, int height) {
  state().width = width;
  state().height = height;
}
void Screen::setSafeArea(Rect area) {
  state().safe = area;
  // An empty area switches back to the whole screen.
  state().safeSet = area.w > 0 && area.h > 0;
}

}  // namespace engine
